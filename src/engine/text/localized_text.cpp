#include "engine/text/localized_text.h"

#include "engine/scene/fields.h"

namespace engine {

void LocalizedText::fields(Fields& f) {
    f("table", table);
    f("key", key);
}

void LocalizedText::setVariable(const std::string& name, TextVariable value) {
    variables.insert_or_assign(name, std::move(value));
}

std::string LocalizedText::resolve() const {
    return localization().text(table, key, variables);
}

void LocalizedText::refresh() {
    followLocale();
    if (!key.empty()) onUpdate(resolve());
}

void LocalizedText::awake() {
    followLocale();
}

// Also called from `refresh`: a label may be bound before its object has ever been active.
void LocalizedText::followLocale() {
    if (!std::exchange(following_, true)) localization().localeChanged.add(this, &LocalizedText::refresh);
}

}  // namespace engine
