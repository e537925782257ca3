/*
 * Checks the mapping between button tags and colour roles both ways: a sweep of tags must give a
 * role only for the five listed, and each role must map back to its own tag.
 */
#include "ui/ColorButtonTags.h"

#include <gtest/gtest.h>

#include <map>

namespace tenvik::Main {
namespace {

TEST(ColorButtonTags, OnlyTheFiveButtonTagsNameARole)
{
    const std::map<int, ColorRole> roles = {
        {1, ColorRole::APlt}, {2, ColorRole::BPlt}, {5, ColorRole::XPlt}, {6, ColorRole::LdTr}, {7, ColorRole::BkGr},
    };
    // The sweep spans negative tags, zero and tags far past the known ones, so all of those are
    // checked to give no role.
    for (int tag = -3; tag <= 142; ++tag) {
        SCOPED_TRACE(tag);
        const auto it = roles.find(tag);
        const std::optional<ColorRole> expected = it == roles.end() ? std::nullopt : std::optional{it->second};
        EXPECT_EQ(colorRoleForTag(tag), expected);
    }
    for (const auto& [tag, role] : roles)
        EXPECT_EQ(tagForColorRole(role), tag);
}

} // namespace
} // namespace tenvik::Main
