#include "platform/SystemColors.h"
