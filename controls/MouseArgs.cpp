#include "controls/MouseArgs.h"
