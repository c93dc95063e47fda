/*
 * Turns an AdInfo into one line of JSON and back, by walking two tables that pair each key with
 * its field. Writing and reading share the tables, so a field added there is handled in both
 * directions.
 */
#include "services/ad_records.h"

#include <nlohmann/json.hpp>

namespace services {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::pair<const char*, std::string AdInfo::*> kTexts[] = {
    {"auction_id", &AdInfo::AuctionId},
    {"ad_unit", &AdInfo::AdUnit},
    {"country", &AdInfo::Country},
    {"ab_group", &AdInfo::AbGroup},
    {"segment_name", &AdInfo::SegmentName},
    {"ad_network", &AdInfo::AdNetwork},
    {"instance_name", &AdInfo::InstanceName},
    {"instance_id", &AdInfo::InstanceId},
    {"precision", &AdInfo::Precision},
    {"encrypted_cpm", &AdInfo::EncryptedCpm},
};
constexpr std::pair<const char*, std::optional<double> AdInfo::*> kAmounts[] = {
    {"revenue", &AdInfo::Revenue},
    {"lifetime_revenue", &AdInfo::LifetimeRevenue},
};

}  // namespace

std::string AdInfo::ToJson() const
{
    Json json;
    for (const auto& [name, field] : kTexts) {
        json[name] = this->*field;
    }
    for (const auto& [name, field] : kAmounts) {
        // An unknown amount is written as null, which is_number refuses on the way back, so it
        // stays distinct from a known 0.
        json[name] = this->*field ? Json(*(this->*field)) : Json();
    }
    // Bytes that are not valid UTF-8 are replaced, as dump would otherwise throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

AdInfo AdInfo::FromJson(const std::string& json)
{
    // Text that does not parse gives a discarded value, not an exception; contains then finds
    // nothing, and every field stays unknown.
    const Json record = Json::parse(json, nullptr, false);
    AdInfo info;
    for (const auto& [name, field] : kTexts) {
        if (record.contains(name) && record[name].is_string()) {
            info.*field = record[name].get<std::string>();
        }
    }
    for (const auto& [name, field] : kAmounts) {
        if (record.contains(name) && record[name].is_number()) {
            info.*field = record[name].get<double>();
        }
    }
    return info;
}

}  // namespace services
