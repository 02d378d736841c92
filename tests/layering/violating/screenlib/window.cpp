// A screenlib source that includes the data library beside it.
#include "data/race_line.h"
