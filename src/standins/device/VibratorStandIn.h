/*
 * Turns each request to vibrate into a journal entry of one kind, whose first word, standard,
 * timed or oneShot, tells which call was made.
 */
#pragma once

#include "engine/device/Vibrator.h"
#include "standins/StandIn.h"

namespace StandIns {

/// The motor of a recent phone, which shakes only the journal.
class VibratorStandIn final : public Engine::Vibrator, public StandIn {
public:
    explicit VibratorStandIn(Environment& environment) : StandIn(environment, "vibrator") {}

    // The same API level that DeviceStandIn names in its Android system version, so the two should
    // change together.
    int ApiLevel() const override { return 33; }

    void Vibrate() override { Record("vibrate", "standard"); }

    void VibrateFor(std::int64_t milliseconds) override {
        Record("vibrate", "timed", Engine::Json::Object({{"milliseconds", milliseconds}}));
    }

    void VibrateOneShot(std::int64_t milliseconds, int amplitude) override {
        Record("vibrate", "oneShot", Engine::Json::Object({{"milliseconds", milliseconds}, {"amplitude", amplitude}}));
    }
};

} // namespace StandIns
