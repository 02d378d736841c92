#pragma once
// A data header that reaches up into vuzo: the check must refuse it.
#include "vuzo/state/vuzo_state.h"
