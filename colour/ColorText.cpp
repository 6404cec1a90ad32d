#include "colour/ColorText.h"
