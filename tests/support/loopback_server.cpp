/*
 * Runs an HTTP server on a thread of its own and answers from a table that the test fills by path.
 * Each request is recorded first, and then answered at once, held back until shutdown, or fed with
 * chunks. The test's thread and the server's threads share the table, the record and the counters,
 * so both sides hold the mutex in `State` to touch them. Shutdown sets `closing` under that mutex,
 * which ends the stalls and the floods.
 */
#include "support/loopback_server.h"

#include <httplib.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/base/error.h"

namespace engine {

struct LoopbackServer::State {
    struct Answer {
        std::string body;
        int status = 404;
        bool stalls = false;
        std::size_t flood = 0;
    };

    void serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back(
            {request.method, request.target, {request.headers.begin(), request.headers.end()}, request.body});
        // Looked up without the query, so "/a?x=1" finds the answer for "/a". An unknown path gets
        // a default entry, whose status is 404. It is a copy, as the test may replace the entry
        // while the wait below has released the mutex.
        const Answer answer = answers[request.path];
        if (answer.stalls) closed.wait(lock, [this] { return closing; });
        response.status = answer.status;
        // The provider runs after this handler has returned and released the mutex, so it can lock
        // the mutex itself.
        if (answer.flood > 0) return response.set_chunked_content_provider("text/plain", floodOf(answer.flood));
        response.set_content(answer.body, "text/plain");
    }

    // Goes on for as long as the client reads, and the kernel's buffers take, up to `most` bytes.
    httplib::ContentProviderWithoutLength floodOf(std::size_t most) {
        // `sent` belongs to one response, while `flooded` adds up all of them.
        return [this, most, sent = std::size_t{0}](std::size_t, httplib::DataSink& sink) mutable {
            static const std::string kChunk(16 << 10, '7');
            if (sent >= most || stopping()) {
                sink.done();
                return true;
            }
            // The last chunk is cut to fit: with `most` at 20000, 16384 bytes go out, then 3616,
            // and the next call ends the answer.
            const std::size_t size = std::min(kChunk.size(), most - sent);
            if (!sink.write(kChunk.data(), size)) return false;
            sent += size;
            const std::scoped_lock lock(mutex);
            flooded += size;
            return true;
        };
    }

    bool stopping() {
        const std::scoped_lock lock(mutex);
        return closing;
    }

    httplib::Server server;
    std::thread listener;
    int port = 0;

    std::mutex mutex;
    std::condition_variable closed;
    bool closing = false;
    std::map<std::string, Answer> answers;
    std::vector<Request> requests;
    std::size_t flooded = 0;
};

LoopbackServer::LoopbackServer(int port) : state_(std::make_unique<State>()) {
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        state_->serve(request, response);
    };
    httplib::Server& server = state_->server;
    server.Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve);
    // An idle connection would hold up the end of the test.
    server.set_keep_alive_max_count(1);
    // Binding comes before the thread starts, so a failure here throws while there is no thread to
    // join.
    if (port == 0) {
        state_->port = server.bind_to_any_port("127.0.0.1");
        if (state_->port < 0) fail("no port is free on the loopback address");
    } else {
        if (!server.bind_to_port("127.0.0.1", port)) fail("port {} is taken on the loopback address", port);
        state_->port = port;
    }
    // The wait after this matters to the destructor: `stop` acts only on a server that is running,
    // and without it `join` would not return.
    state_->listener = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        const std::scoped_lock lock(state_->mutex);
        state_->closing = true;
    }
    // Wakes the stalled handlers before the join, since the listener ends only when its handlers
    // have returned.
    state_->closed.notify_all();
    state_->server.stop();
    state_->listener.join();
}

int LoopbackServer::port() const {
    return state_->port;
}

std::string LoopbackServer::url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", port(), path);
}

void LoopbackServer::answer(const std::string& path, std::string body, int status) {
    const std::scoped_lock lock(state_->mutex);
    // Replaces the whole entry, so an earlier stall or flood on this path is gone too.
    state_->answers[path] = {.body = std::move(body), .status = status};
}

void LoopbackServer::stall(const std::string& path) {
    const std::scoped_lock lock(state_->mutex);
    state_->answers[path] = {.stalls = true};
}

void LoopbackServer::flood(const std::string& path, std::size_t most) {
    const std::scoped_lock lock(state_->mutex);
    state_->answers[path] = {.status = 200, .flood = most};
}

std::size_t LoopbackServer::flooded() const {
    const std::scoped_lock lock(state_->mutex);
    return state_->flooded;
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    const std::scoped_lock lock(state_->mutex);
    return state_->requests;
}

// `done` is asked first, so `step` may never run. The deadline is checked between steps and does
// not interrupt one that blocks.
void pumpUntil(const std::function<bool()>& done, const std::function<void()>& step) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) fail("the network never answered");
        std::this_thread::sleep_for(1ms);
        step();
    }
}

}  // namespace engine
