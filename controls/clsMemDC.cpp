#include "controls/clsMemDC.h"
