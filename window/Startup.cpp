#include "window/Form1.h"
