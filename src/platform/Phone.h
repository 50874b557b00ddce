#pragma once

#include "platform/Alerts.h"
#include "platform/Application.h"
#include "platform/Audio.h"
#include "platform/Chance.h"
#include "platform/Clock.h"
#include "platform/Extensions.h"
#include "platform/Http.h"
#include "platform/Identity.h"
#include "platform/Keyboard.h"
#include "platform/Networks.h"
#include "platform/Photos.h"
#include "platform/Storage.h"

namespace ivel::platform {

/// Everything that the game asks of a phone. The services outlive the run, and all of them live on its one thread.
struct Phone
{
    Application& application;
    Clock& clock;
    Chance& chance;
    Storage& storage;
    Http& http;
    Audio& audio;
    Keyboard& keyboard;
    Alerts& alerts;
    Extensions& extensions;
    Photos& photos;
    Identity& identity;
    Networks networks;
};

} // namespace ivel::platform
