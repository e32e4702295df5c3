// Fills a component, or any record, from a piece of XML content. A type declares its fields once:
//
//   void Door::fields(Fields& f) {          // a component
//       f("speed", speed);
//       f("knob", knob);
//   }
//   void fields(auto& f) { ... }            // a plain record
//
// | The field's type         | is written as                                                        |
// | anything with `fromText` | an attribute: speed="2"                                              |
// | Handle<T>                | the name or path of an object of the same template: knob="Leaf/Knob" |
// | a record                 | a child element: <hinge angle="90"/>                                 |
// | std::vector<T>           | a comma list, or one child element for each entry: <step value="1"/> |
// | std::optional<T>         | as T                                                                 |
//
// A field that isn't written keeps its value. Whatever is written and not declared is an error with file and line.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/parse.h"
#include "engine/scene/game_object.h"

namespace engine {

// An XML element that remembers where it stood.
struct Node {
    struct Attribute {
        std::string name;
        std::string value;
        // "file:line" where the value was written, when that is not where the node stands: a base's field
        // under an override, or a parameter given by the file that includes this one. Empty otherwise.
        std::string writtenAt;
    };

    std::string name;
    std::vector<Attribute> attributes;
    std::vector<Node> children;
    std::string file;
    int line = 0;
};

// An asset by its address; defined in engine/assets/assets.h.
template <class T>
void fromText(std::string_view text, std::shared_ptr<T>& value);

class Fields {
public:
    // Gives the object that a reference names, or null.
    using Resolver = std::function<GameObject*(std::string_view reference)>;

    explicit Fields(const Node& node, const Resolver* resolver = nullptr);

    // Returns whether the field was written.
    template <class T>
    bool operator()(std::string_view name, T& value) {
        try {
            return read(name, value);
        } catch (const Misplaced&) {
            throw;
        } catch (const std::exception& error) {
            failAtField(name, error.what());
        }
    }

    // For a field that goes through a setter: if (auto size = f.get<Vec2>("size")) setSize(*size);
    template <class T>
    std::optional<T> get(std::string_view name) {
        std::optional<T> value;
        (*this)(name, value);
        return value;
    }

    // The child elements of that name, for a type that reads them itself.
    std::vector<const Node*> elements(std::string_view name);
    const Node& node() const { return node_; }
    // Refuses whatever no field has taken.
    void finish() const;

private:
    // An error that names its place already.
    struct Misplaced : Error {
        using Error::Error;
    };

    template <class T>
    static constexpr bool kIsRecord = requires(T& record, Fields& f) {
        record.fields(f);
    };

    template <class T>
    bool read(std::string_view name, T& value) {
        constexpr bool isText = requires {
            fromText(name, value);
        };
        if constexpr (isText || !kIsRecord<T>) {
            if (const std::string* text = attribute(name)) {
                convert(*text, value);
                return true;
            }
        }
        if constexpr (kIsRecord<T>) {
            const auto written = elements(name);
            for (const Node* element : written) readElement(*element, value);
            return !written.empty();
        }
        return false;
    }

    template <class T>
    bool read(std::string_view name, std::optional<T>& value) {
        T inner = value.value_or(T());
        if (!read(name, inner)) return false;
        value = std::move(inner);
        return true;
    }

    template <class T>
    bool read(std::string_view name, std::vector<T>& list) {
        std::vector<T> entries;
        bool written = false;
        if constexpr (!kIsRecord<T>) {
            if (const std::string* text = attribute(name)) {
                written = true;
                for (const std::string_view piece : commaList(*text)) {
                    T entry{};
                    convert(piece, entry);
                    entries.push_back(std::move(entry));
                }
            }
        }
        for (const Node* element : elements(name)) {
            written = true;
            T entry{};
            readElement(*element, entry);
            entries.push_back(std::move(entry));
        }
        if (written) list = std::move(entries);
        return written;
    }

    template <class T>
    void readElement(const Node& element, T& value) const {
        Fields inner(element, resolver_);
        if constexpr (kIsRecord<T>) {
            value.fields(inner);
        } else {
            inner("value", value);
        }
        inner.finish();
    }

    template <class T>
    void convert(std::string_view text, T& value) const {
        fromText(text, value);
    }

    template <class T>
    void convert(std::string_view text, Handle<T>& value) const {
        if (text.empty()) {
            value = nullptr;
        } else if constexpr (std::is_same_v<T, GameObject>) {
            value = resolve(text);
        } else {
            value = resolve(text).template get<T>();
            if (!value) fail("\"{}\" has no {}", text, typeName<T>());
        }
    }

    const std::string* attribute(std::string_view name);
    GameObject& resolve(std::string_view reference) const;
    static std::vector<std::string_view> commaList(std::string_view text);
    [[noreturn]] void failAtField(std::string_view name, std::string_view message) const;

    const Node& node_;
    const Resolver* resolver_;
    std::vector<bool> takenAttributes_;
    std::vector<bool> takenChildren_;
};

template <class T>
void readFields(const Node& node, T& target, const Fields::Resolver* resolver = nullptr) {
    Fields f(node, resolver);
    target.fields(f);
    f.finish();
}

}  // namespace engine
