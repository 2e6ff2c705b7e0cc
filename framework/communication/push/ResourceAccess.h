#pragma once

#include "framework/configuration/ResourceAccess.h"

namespace sarvint::push {

struct ResourceAccess : sarvint::ResourceAccess {
    static constexpr auto SOUND_ALERT_ANSWER = ":/sounds/alert-answer.wav";
};

} // namespace sarvint::push
