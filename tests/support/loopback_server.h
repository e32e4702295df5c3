// A real HTTP server on the loopback address, for tests of whatever uses the network.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class LoopbackServer {
public:
    struct Request {
        std::string method;
        // The path with its query, as sent.
        std::string target;
        std::map<std::string, std::string> headers;
        std::string body;
    };

    // Listens on that port, or on a free one. A path without an answer gives 404.
    explicit LoopbackServer(int port = 0);
    ~LoopbackServer();

    int port() const;
    std::string url(const std::string& path = {}) const;

    // For any method. A later answer to a path replaces the earlier one.
    void answer(const std::string& path, std::string body, int status = 200);
    // Requests for this path are taken and never answered.
    void stall(const std::string& path);
    // Requests for this path get an answer without end, in chunks, until the client hangs up or `most` bytes of it
    // have gone out.
    void flood(const std::string& path, std::size_t most);
    // The bytes of floods that went out, to be read by the client or lost when it hung up.
    std::size_t flooded() const;
    std::vector<Request> requests() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

// Calls `step` until `done`, giving the network a moment in between. Throws when that takes half a minute.
void pumpUntil(const std::function<bool()>& done, const std::function<void()>& step);

}  // namespace engine
