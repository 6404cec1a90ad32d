#include "platform/Rect.h"
