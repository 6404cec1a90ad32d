#include "controls/CBox.h"
