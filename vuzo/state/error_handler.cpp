#include "vuzo/state/error_handler.h"

#include <string>

#include "data/tip_record.h"
#include "platform/pc_keys.h"
#include "screenlib/message_box.h"
#include "vuzo/state/codes.h"

namespace vuzo {
namespace {

namespace err = platform::err;

// Thrown by an operation's own handler to leave the operation.
struct OperationLeft {};

}  // namespace

bool DataFilesInUse(const platform::Platform& pf, int error) {
  return error == err::kPermissionDenied && pf.files.OpenRefusedForLock();
}

void InstallRuntimeErrorHandler(platform::Platform& pf, VuzoState& st) {
  pf.errors.Install([&pf, &st](int error) { return HandleRuntimeError(pf, st, error); });
}

platform::Answer HandleRuntimeError(platform::Platform& pf, VuzoState& st, int error) {
  switch (error) {
    case err::kDeviceTimeout:
    case err::kOutOfPaper:
    case err::kFileNotFound:
    case err::kDiskFull:
      // Shown under their own number and left in StatusCode
      // (status::kPrinterNotReady, kOutOfPaper, kFileNotFound, kDiskFull).
      screenlib::ShowMessage(pf, error);
      st.StatusCode = static_cast<std::int16_t>(error);
      return platform::Answer::NextStep;
    case err::kPermissionDenied:
    case err::kDiskNotReady: {
      // Esc is the way out of a condition the user cannot clear (a file
      // that is itself read-only, or another program that keeps the data
      // files); any other key tries again.
      const int message = DataFilesInUse(pf, error) ? msg::kDataFilesInUse : error;
      if (screenlib::ShowMessageWithKey(pf, message) == platform::keys::kEsc)
        throw platform::BackToMainMenu{};
      return platform::Answer::Retry;
    }
    case err::kPathFileAccessError: screenlib::ShowMessage(pf, error); throw platform::BackToMainMenu{};
    case err::kPathNotFound:
      if (st.OpeningStage == kTipFileStage) {
        // The tip files' folder is made on demand. When it cannot be made
        // (the data path itself is missing) retrying could never succeed.
        std::string folder = st.DataPathPrefix;
        folder.append(data::kTipFolder);
        if (pf.files.TryMakeDir(folder) == 0) return platform::Answer::Retry;
      }
      screenlib::ShowMessage(pf, error);
      throw platform::BackToMainMenu{};
    case err::kTooManyFiles:
      screenlib::ShowMessage(pf, msg::kTooManyFiles);
      pf.files.CloseAll();
      throw platform::EndProgram{1, ""};
    case err::kIllegalFunctionCall: throw platform::BackToMainMenu{};
    default: screenlib::ShowMessage(pf, msg::kUnidentifiedError); throw platform::BackToMainMenu{};
  }
}

void RunWithOwnHandler(platform::Platform& pf, const OwnHandler& own,
                       const std::function<void()>& operation) {
  bool left = false;
  try {
    platform::ScopedHandler scoped(pf.errors, [&own](int error) {
      std::optional<platform::Answer> answer = own(error);
      if (!answer) throw OperationLeft{};
      return *answer;
    });
    operation();
  } catch (const OperationLeft&) {
    left = true;
  }
  // The own handler is out of force here, so the failure reaches the
  // program-wide handler.
  if (left) pf.errors.Raise(err::kNoResume);
}

}  // namespace vuzo
