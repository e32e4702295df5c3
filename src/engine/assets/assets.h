// Loads content by address. An address is a file's path under the content folder; content that an
// update has installed takes the place of the shipped file.
//
// Assets are shared: an address is read once for as long as anybody holds its asset. A type is an
// asset without being registered. It may have
//
//     static std::shared_ptr<T> load(const AssetFile& file); // without it, `fields` reads the XML
//     static std::string locate(std::string_view address);   // the file that serves an address
//     static constexpr bool kKeepLoaded = true;              // stays loaded with no holder, while it is in use lately
//
// What a keep-loaded kind keeps for nobody is let go by `letGoOfUnasked` once it has not been asked for in a few
// periods (the game's are its scenes), so that what one region or chapter needed is not kept for good.
#pragma once

#include "engine/assets/asset_ref.h"
#include "engine/scene/fields.h"

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class ContentStore;

// What an asset is made from.
struct AssetFile {
    std::string address;  // as it was asked for
    std::string path;     // the address of the file that serves it
    std::string bytes;

    Node xml() const;
};

// A text file without its byte-order mark.
struct TextAsset {
    std::string name;
    std::string text;

    static std::shared_ptr<TextAsset> load(const AssetFile& file);
};

class Assets {
public:
    Assets();
    ~Assets();

    // Takes content from this folder instead of the project's own.
    void open(const std::filesystem::path& contentFolder);

    // Loads inside the call. Missing or malformed content is an error.
    template <class T>
    std::shared_ptr<T> load(std::string_view address) {
        auto asset = tryLoad<T>(address);
        if (!asset) failMissing(address);
        return asset;
    }

    // Like `load`, but gives null when there is no content at the address.
    template <class T>
    std::shared_ptr<T> tryLoad(std::string_view address) {
        using Plain = std::remove_const_t<T>;
        return std::static_pointer_cast<T>(loadErased(kindOf<Plain>(), address));
    }

    // A settings asset that is part of the app, under "Resources/"; no update replaces it.
    // Null when the app has none of that name.
    template <class T>
    std::shared_ptr<T> builtIn(std::string_view name) {
        return tryLoad<T>(builtInAddress(name));
    }

    // Runs a load in a later frame. Loads run in the order in which they were asked for.
    void later(Action<> load) { pending_.push_back(std::move(load)); }
    template <class T>
    Future<std::shared_ptr<T>> loadLater(std::string address) {
        const Promise<std::shared_ptr<T>> promise;
        later([this, promise, address] {
            try {
                promise.resolve(load<T>(address));
            } catch (const std::exception&) {
                promise.reject(std::current_exception());
            }
        });
        return promise.future();
    }
    // Every frame calls it.
    void finishLoads();

    // The file that serves an address for this kind, such as "Art/Heroes/archer.svg" for the picture
    // "Art/Heroes/archer.png".
    template <class T>
    static std::string fileOf(std::string_view address) {
        const Kind kind = kindOf<std::remove_const_t<T>>();
        return kind.locate ? kind.locate(address) : std::string(address);
    }

    bool exists(std::string_view address) const;
    std::string read(std::string_view address) const;
    // The addresses that begin with `folder`, sorted.
    std::vector<std::string> list(std::string_view folder) const;
    std::vector<std::string> withLabel(std::string_view label) const;

    // How many assets are in memory.
    size_t loadedCount() const;
    // Makes later loads read their files again. Assets in use stay as they are.
    void forgetLoaded();
    // Ends a period. What nobody holds and was not asked for in this period or the `keptPeriods` - 1 before it is
    // let go, also what only such assets held; a later load reads it again. What is served from under `keptFolder`
    // stays, and so does what it holds, until `forgetLoaded`.
    void letGoOfUnasked(int keptPeriods, std::string_view keptFolder = {});

    ContentStore& store() { return *store_; }

private:
    struct Kind {
        std::type_index type;
        std::string (*locate)(std::string_view);
        std::shared_ptr<void> (*load)(const AssetFile&);
        bool keepLoaded;
    };

    struct Entry {
        std::weak_ptr<void> asset;
        std::shared_ptr<void> kept;
        int askedIn = 0;  // the period of the last load
    };

    template <class T>
    static Kind kindOf() {
        Kind kind{typeid(T), nullptr, &make<T>, false};
        if constexpr (requires { T::locate(std::string_view()); }) kind.locate = &T::locate;
        if constexpr (requires { T::kKeepLoaded; }) kind.keepLoaded = T::kKeepLoaded;
        return kind;
    }

    template <class T>
    static std::shared_ptr<void> make(const AssetFile& file) {
        if constexpr (requires { T::load(file); }) {
            return T::load(file);
        } else {
            auto settings = std::make_shared<T>();
            readFields(file.xml(), *settings);
            return settings;
        }
    }

    std::shared_ptr<void> loadErased(const Kind& kind, std::string_view address);
    static std::string builtInAddress(std::string_view name);
    [[noreturn]] static void failMissing(std::string_view address);

    std::unique_ptr<ContentStore> store_;
    std::map<std::pair<std::type_index, std::string>, Entry> loaded_;
    std::deque<Action<>> pending_;
    int period_ = 0;
};

Assets& assets();

// A field that holds an asset is written as its address, and loads with its template.
template <class T>
void fromText(std::string_view text, std::shared_ptr<T>& value) {
    value = text.empty() ? nullptr : assets().load<T>(text);
}

}  // namespace engine
