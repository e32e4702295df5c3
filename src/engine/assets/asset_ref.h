// A link from one piece of content to another, usually a template, that is not loaded until
// somebody asks for it. In XML it is written as the address: cell="UI/UICommon/awardObj".
#pragma once

#include <string>
#include <string_view>

namespace engine {

// The one spelling of an address: a template's is the same with or without ".prefab", so an
// address that has no ending gets that one.
std::string templateAddress(std::string_view address);

// The GUID of the content at an address. It follows from the address alone, so no side files are
// needed to keep it stable.
std::string guidOf(std::string_view address);

class AssetRef {
public:
    AssetRef() = default;
    explicit AssetRef(std::string_view address)
        : address_(address.empty() ? std::string() : templateAddress(address)) {}

    const std::string& address() const { return address_; }
    std::string guid() const { return guidOf(address_); }

    explicit operator bool() const { return !address_.empty(); }
    bool operator==(const AssetRef&) const = default;

private:
    std::string address_;
};

// Refuses an address that names no content. An empty text is the empty reference.
void fromText(std::string_view text, AssetRef& value);

}  // namespace engine
