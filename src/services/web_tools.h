// Requests to the game's own server. The one in use asks for the time, which then sets the game clock.
// Each request's state is kept under its name, for the connection overlay to watch.
#pragma once

#include <string>

#include "core/prelude.h"
#include "core/singleton.h"
#include "engine/base/ordered_map.h"
#include "services/web_request.h"

namespace game {

enum class webRequestState { wait, succ, fail };

class webTools : public Singleton<webTools> {
public:
    using Callback = Action<webRequestState>;
    static constexpr int timeOut = kRequestTimeOutSeconds;
    static constexpr const char* kTimePath = "/api/levelData/getTime";

    webTools();

    // Its state is `wait` by the time this returns.
    void getTime(Callback act);
    // Of all requests together: waiting outranks failure, and failure outranks success.
    webRequestState dataRequestState() const;

    Task<> Get(std::string dataName, std::string path, Callback act);
    // These three have no time limit and no state in the table.
    Task<> Post(std::string path, OrderedMap<std::string, std::string> form, Callback act);
    Task<> Put(std::string path, std::string data, Callback act);
    Task<> Delete(std::string path, Callback act);

    // Applies a finished request's answer. Gives the state again, or `fail` when the answer makes no sense.
    webRequestState requestAction(const std::string& requestType, webRequestState state,
                                  const HttpTransfer& webRequest);

    std::string serverAddress;
    std::string serverPort = "8081";
    std::string channel = "渠道";
    OrderedMap<std::string, webRequestState> m_dataRequestState;
};

}  // namespace game
