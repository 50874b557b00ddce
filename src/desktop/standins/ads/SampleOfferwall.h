#pragma once

#include "engine/Scope.h"
#include "platform/Http.h"

namespace ivel::desktop {

struct Surroundings;

/// The wall that stands in for all three offerwalls. Taking an offer credits its stars on the local server, from which
/// the game collects them as it would a real wall's. No other server is ever told anything.
class SampleOfferwall
{
public:
    explicit SampleOfferwall(Surroundings& surroundings) : _phone(surroundings) {}

    void connect(platform::Http& http, std::string contestUrl);

    /// For a player who is known by the scrambled device id, and by the plain one.
    void openForUser(const std::string& userId, const std::string& title = {}) { open({"user", userId}, title); }
    void openForDevice(const std::string& deviceId) { open({"id", deviceId}, {}); }

private:
    void open(const platform::HttpField& player, const std::string& title);
    void credit(const platform::HttpField& player, int stars);

    Surroundings& _phone;
    platform::Http* _http = nullptr;
    std::string _contestUrl;
    Scope _requests;
};

} // namespace ivel::desktop
