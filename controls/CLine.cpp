#include "controls/CLine.h"
