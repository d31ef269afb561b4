#pragma once

// The part of the engine that nearly every file of the game uses. Audio, archives, HTTP and the web view are included
// where they are needed.

#include "engine/core/app.h"
#include "engine/core/errors.h"
#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/stream.h"
#include "engine/core/task.h"
