#include "colour/ColorValue.h"
