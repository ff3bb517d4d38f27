/*
 * Runs platform::newTabRefusal over a table of addresses: an empty answer means the address may
 * open, and any other text is the reason it may not, printed when a row fails.
 */
#include "platform/links/new_tab_policy.h"

#include <gtest/gtest.h>

#include "tests/support/case_names.h"

namespace {

struct Address {
  const char* name;
  const char* url;
  bool opens;
};

class NewTabPolicy : public ::testing::TestWithParam<Address> {};

TEST_P(NewTabPolicy, OpensOnlyHttpsAddresses) {
  EXPECT_EQ(platform::newTabRefusal(GetParam().url).empty(), GetParam().opens)
      << platform::newTabRefusal(GetParam().url);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, NewTabPolicy,
    ::testing::Values(Address{"StoreLink", "https://play.google.com/store/apps/details?id=x", true},
                      Address{"UpperCaseScheme", "HTTPS://example.com/privacy", true},
                      Address{"PlainHttp", "http://example.com", false},
                      Address{"Script", "javascript:alert(1)", false},
                      Address{"ScriptDisguised", "javascript://https://example.com", false},
                      Address{"Data", "data:text/html,hi", false}, Address{"File", "file:///etc/passwd", false},
                      Address{"Empty", "", false}, Address{"SchemeOnly", "https://", false},
                      Address{"NoHost", "https:///path", false}, Address{"Space", "https://example.com/a b", false},
                      Address{"NewLine", "https://example.com/\nx", false},
                      Address{"LeadingSpace", " https://example.com", false}),
    test::ByName());

}  // namespace
