/*
 * Passes the shell's tracking message on to the delegate, and hands JSON dictionaries to the
 * shell.
 */
#include "services/ro_dadiv.h"

#include "services/app_object.h"

namespace game {

void RODadiv::Initialize() {
    AppObject<RODadiv>::create("RODadiv");
}

bool RODadiv::receive(std::string_view message, const std::string& argument) {
    return dispatchMessage(*this, message, argument, {{"TrackATT", &RODadiv::TrackATT}});
}

std::shared_ptr<NativeObject> RODadiv::ConvertDictionaryToJsonObject(const Json& dictionary) {
    try {
        // The dictionary crosses as text, which the Java constructor parses again; errors of the
        // bridge end in the null below.
        return bridge().findClass("org.json.JSONObject")->construct({dictionary.dump()});
    } catch (const Error& error) {
        logError("The dictionary could not be handed to the shell: {}", error.what());
        return nullptr;
    }
}

}  // namespace game
