#include "play/core/kelmo_core_handler.h"

#include "play/rules/play_layout.h"
