#include "controls/PictureBox.h"
