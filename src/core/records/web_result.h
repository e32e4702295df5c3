// The shape of a web service's reply.
#pragma once

#include <string>

namespace game {

template <class T>
struct webResult {
    int code = 0;
    std::string msg;
    T data{};

    void fields(auto& f) {
        f("code", code);
        f("msg", msg);
        f("data", data);
    }
};

}  // namespace game
