// Ties an object to an entry of a string table, and reports the entry's text again whenever the language changes, also
// while the object is inactive.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/text/localization.h"

namespace engine {

class LocalizedText : public Component {
public:
    void fields(Fields& f) override;

    // Replaces a variable of the same name.
    void setVariable(const std::string& name, TextVariable value);
    std::string resolve() const;
    // Reports the text now. Does nothing without a key.
    void refresh();

    std::string table{kMainTextTable};
    std::string key;
    TextVariables variables;
    Event<std::string> onUpdate;

protected:
    void awake() override;

private:
    void followLocale();

    bool following_ = false;
};

}  // namespace engine
