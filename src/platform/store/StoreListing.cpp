/*
 * Reads the product listing from JSON text and checks it as it goes: the first missing, empty or
 * malformed member throws a StoreListingError, so a caller gets a complete listing or none. Load
 * fetches the text and hands it to Parse, which builds one entry per product id. PriceString later
 * joins an entry's price text with the currency of the same listing.
 */
#include "platform/store/StoreListing.h"

#include <charconv>

#include "engine/json/JsonText.h"
#include "engine/resource/Resources.h"

namespace platform {
namespace {

std::string TextMember(const engine::Json& object, const char* key, const std::string& where) {
  if (!object.contains(key) || !object[key].is_string() || object[key].get<std::string>().empty()) {
    throw StoreListingError(where + " has no text \"" + key + "\"");
  }
  return object[key].get<std::string>();
}

// from_chars ignores the locale and stops at the first character that does not fit, so the end
// pointer must reach the end of the text: "4.99" is accepted, while "4.99 EUR" stops at the space
// and is refused.
double PriceOf(const std::string& text, const std::string& where) {
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value <= 0.0) {
    throw StoreListingError(where + " has the price \"" + text + "\", which is not a positive decimal number");
  }
  return value;
}

}  // namespace

StoreListing StoreListing::Parse(const std::string& text) {
  std::string error;
  const auto json = engine::JsonText::TryParse(text, &error);
  if (!json) throw StoreListingError("it is not JSON: " + error);
  if (!json->is_object()) throw StoreListingError("it is not a JSON object");
  StoreListing listing;
  listing.store = TextMember(*json, "store", "the listing");
  listing.packageName = TextMember(*json, "packageName", "the listing");
  listing.currency = TextMember(*json, "currency", "the listing");
  if (!json->contains("products") || !(*json)["products"].is_array()) {
    throw StoreListingError("the listing has no array \"products\"");
  }
  int index = 0;
  for (const engine::Json& product : (*json)["products"]) {
    // The position counts from 0 and is the only name an entry has in errors until its id has been
    // read.
    const std::string where = "product " + std::to_string(index++);
    if (!product.is_object()) throw StoreListingError(where + " is not an object");
    const std::string id = TextMember(product, "id", where);
    Entry entry;
    entry.priceText = TextMember(product, "price", where + " (" + id + ")");
    entry.price = PriceOf(entry.priceText, where + " (" + id + ")");
    entry.title = TextMember(product, "title", where + " (" + id + ")");
    // emplace keeps the first entry and returns false for a repeated id, so a duplicate is
    // reported instead of one price silently winning.
    if (!listing.products.emplace(id, entry).second) throw StoreListingError("the product " + id + " is listed twice");
  }
  return listing;
}

StoreListing StoreListing::Load() {
  const auto text = engine::Resources::LoadText(kAsset);
  if (!text) throw StoreListingError("the file is missing");
  return Parse(*text);
}

std::string StoreListing::PriceString(const Entry& entry) const {
  return currency == "USD" ? "$" + entry.priceText : entry.priceText + " " + currency;
}

}  // namespace platform
