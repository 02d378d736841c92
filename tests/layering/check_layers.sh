#!/usr/bin/env bash
# check_layers.sh ROOT: fails when a header or source of the product includes
# one of a folder above it. The layers, lowest first:
#   platform/
#   data/, screenlib/          on platform/; never each other
#   vuzo/state/               on those
#   vuzo/racelines/           on vuzo/state/
#   vuzo/analysis/            on vuzo/racelines/
#   vuzo/frame/, vuzo/*.cpp   on all of vuzo
#   utilities/common/         on data/, screenlib/, platform/
#   utilities/<name>/         on utilities/common/
#   tools/<name>/             on data/, screenlib/, platform/
# Every quoted include must name a file by its path from ROOT.
set -u
root=${1:?usage: check_layers.sh ROOT}
cd "$root" || exit 2

# The folder (layer) a path from ROOT belongs to.
layer_of() {
  local path=$1
  IFS=/ read -r -a part <<<"$path"
  case ${part[0]} in
    vuzo) if ((${#part[@]} > 2)); then echo "vuzo/${part[1]}"; else echo vuzo; fi ;;
    utilities | tools) echo "${part[0]}/${part[1]}" ;;
    *) echo "${part[0]}" ;;
  esac
}

# The layers that files of `layer` may include, their own among them.
allowed() {
  local base="platform data screenlib"
  case $1 in
    platform) echo platform ;;
    data) echo "platform data" ;;
    screenlib) echo "platform screenlib" ;;
    vuzo/state) echo "$base vuzo/state" ;;
    vuzo/racelines) echo "$base vuzo/state vuzo/racelines" ;;
    vuzo/analysis) echo "$base vuzo/state vuzo/racelines vuzo/analysis" ;;
    vuzo/frame | vuzo) echo "$base vuzo/state vuzo/racelines vuzo/analysis vuzo/frame vuzo" ;;
    utilities/common) echo "$base utilities/common" ;;
    utilities/*) echo "$base utilities/common $1" ;;
    tools/*) echo "$base $1" ;;
    *) echo "" ;;
  esac
}

status=0
checked=0
while IFS= read -r file; do
  from=$(layer_of "$file")
  ok=" $(allowed "$from") "
  while IFS= read -r included; do
    checked=$((checked + 1))
    if [[ ! -f $included ]]; then
      echo "$file includes \"$included\", which is no file of the project by its path"
      status=1
      continue
    fi
    to=$(layer_of "$included")
    if [[ $ok != *" $to "* ]]; then
      echo "$file includes $included: $from may not include $to"
      status=1
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find platform data screenlib vuzo utilities tools -type f \( -name '*.h' -o -name '*.cpp' \) 2>/dev/null | sort)

if ((status == 0)); then echo "layers kept: $checked includes checked"; fi
exit $status
