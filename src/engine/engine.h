#pragma once

// The part of the engine that nearly every file of the game uses. Audio, archives, HTTP and the web view are included
// where they are needed.

#include "engine/animation/clip.h"
#include "engine/animation/tween.h"
#include "engine/core/app.h"
#include "engine/core/errors.h"
#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/stream.h"
#include "engine/core/task.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "engine/input/input.h"
#include "engine/ui/controls.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
