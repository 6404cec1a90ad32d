#include "controls/CSkinButton.h"
