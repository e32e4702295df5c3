// The shared functions in `Tools`, all at once. A file that needs one concern can include just that.
#pragma once

#include "util/formula.h"
#include "util/geometry_tools.h"
#include "util/number_tools.h"
#include "util/random_tools.h"
#include "util/scene_tools.h"
#include "util/text_tools.h"
#include "util/time_tools.h"
