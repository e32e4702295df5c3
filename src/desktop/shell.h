// The desktop's stand-in for the phone's shell. It logs the player in at once, shows a practice video where an
// advertisement would play, asks about a purchase without charging anything, and says that the social page is
// only on the phone.
// A test may settle the outcomes beforehand; no sheet is shown then.
#pragma once

#include <deque>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "core/prelude.h"
#include "engine/platform/bridge.h"

namespace game {

class Shell : public NativeObject, public Trackable {
public:
    // With `Unanswered` the test posts the shell's message itself, or never.
    enum class Video { AskPlayer, Watched, ClosedEarly, NoneLoaded, Unanswered };
    enum class Purchase { AskPlayer, Bought, Failed, Cancelled, Unanswered };

    struct Call {
        std::string method;
        NativeArgs args;
    };

    // Makes a shell and puts it behind the bridge.
    static std::shared_ptr<Shell> install();

    NativeValue call(std::string_view method, const NativeArgs& args) override;
    // The latest calls that the game made, oldest first.
    const std::deque<Call>& calls() const { return calls_; }

    Video video = Video::AskPlayer;
    Purchase purchase = Purchase::AskPlayer;

private:
    void logIn();
    void showVideo();
    void endVideo(bool watched);
    void offerPurchase(const std::string& request);
    void endPurchase(const std::string& productId, Purchase outcome);
    GameObject* openSheet(std::string_view address);

    std::deque<Call> calls_;
    // The sheets whose templates could not be read. Each is reported once, and is then answered as refused.
    std::set<std::string, std::less<>> broken_;
    Handle<GameObject> sheet_;
    int orderCount_ = 0;
};

}  // namespace game
