#pragma once
// The controls of the course's windows, with the properties and events the
// windows use. Geometry is in twips, colours are design colour values. One
// header per family of controls.

#include "common/controls_buttons.h"  // CommandButton, CheckBox, OptionButton
#include "common/controls_label.h"    // Label
#include "common/controls_lists.h"    // ListBox, ComboBox
#include "common/controls_pictures.h" // Frame, PictureBox, Image
#include "common/controls_shapes.h"   // Line, Shape
#include "common/controls_text.h"     // TextBox
#include "common/controls_timer.h"    // Timer
