#pragma once

#include "support/RecordingNotifier.h"
