#include "platform/Drawing.h"
