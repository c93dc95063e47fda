/*
 * Pins down the exact results of the shared helpers: conversions between values, version and text
 * functions, CSV reading, collection merges, shared boxes and the logging of advert records. The
 * tests use no common fixture and can run in any order. Where a helper reports through the log, a
 * LogCapture is set up before the call so that it hears the message.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/testing/log_capture.h"
#include "sdk/core/adverts/ad_records.h"
#include "sdk/core/quillox_sdk.h"
#include "sdk/core/utilities/array_utilities.h"
#include "sdk/core/utilities/as_ref_wrapped.h"
#include "sdk/core/utilities/csv_parser.h"
#include "sdk/core/utilities/dictionary_utilities.h"
#include "sdk/core/utilities/reflection_utilities.h"
#include "sdk/core/utilities/string_utilities.h"
#include "sdk/core/values/conversion.h"

namespace sdk {
namespace {

using Texts = std::vector<std::string>;

TEST(Conversion, NumbersFlagsAndTextsBecomeOneAnother)
{
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Text may have spaces round it
    // and a plus sign, and null counts as 0.
    const std::pair<Value, int> integers[] = {{2.5, 2},  {3.5f, 4},    {-0.5, 0}, {" +12 ", 12},
                                              {true, 1}, {nullptr, 0}, {7L, 7}};
    for (const auto& [value, integer] : integers) {
        EXPECT_EQ(Convert<int>(value), integer) << value.ToText();
    }
    EXPECT_TRUE(Convert<bool>(" TRUE"));
    EXPECT_TRUE(Convert<bool>(0.1));
    EXPECT_EQ(Convert<double>("1e-3"), 0.001);
    // As text, a whole double loses its point, a flag gets a capital, and an enum value gives its
    // name.
    EXPECT_EQ(Convert<Texts>(ValueList{0.1f, 3.0, false, QuilloxAdType::REWARDED}),
              (Texts{"0.1", "3", "False", "REWARDED"}));
}

TEST(Conversion, EachKindOfFailureHasItsOwnError)
{
    // Text must be a whole number: "1.5" is refused, although the number 2.5 is rounded.
    for (const char* text : {"abc", "", "1.5", "1 2", "+-1"}) {
        EXPECT_THROW(Convert<int>(text), FormatError) << text;
    }
    // 1L << 31 is 2147483648, one above the largest int. Text made of digits alone is well formed,
    // so too many of them is an overflow and not a format error.
    for (const Value& number : ValueList{1L << 31, 1e30, std::nan(""), "99999999999999999999", ~0UL}) {
        EXPECT_THROW(Convert<int>(number), OverflowError) << number.ToText();
    }
    EXPECT_THROW(Convert<std::uint8_t>(-1), OverflowError);
    // Too large for a float, and refused rather than turned into infinity.
    EXPECT_THROW(Convert<float>(1e300), OverflowError);
    EXPECT_THROW(Convert<bool>("1"), FormatError);
    EXPECT_THROW(Convert<int>(Parameters()), InvalidCastError);
    EXPECT_THROW(Convert<Texts>("text"), InvalidCastError);
}

TEST(StringUtilities, VersionsCompareByNumberThenByLength)
{
    EXPECT_TRUE(StringUtilities::IsVersionGreaterThanOrEqual("1.10", "1.9.5"));
    // When the shared parts are equal the shorter version is the lower, so 1.2 comes before 1.2.0,
    // while 1.02 equals 1.2.
    EXPECT_FALSE(StringUtilities::IsVersionGreaterThanOrEqual("1.2", "1.2.0"));
    EXPECT_TRUE(StringUtilities::IsVersionLessThanOrEqual("1.2", "1.2.0"));
    EXPECT_TRUE(StringUtilities::IsVersionLessThanOrEqual("1.2", "1.02"));
    EXPECT_THROW(StringUtilities::IsVersionLessThanOrEqual("1.x", "1.2"), FormatError);
}

TEST(StringUtilities, BlendsWrapRoundAndBoundsAreExcluded)
{
    // The key repeats along the text: the third A meets the key's A again and gives Q, as the
    // first did.
    EXPECT_EQ(StringUtilities::ScrambleBy("AAA\xFF", "AB"), "QRQe");
    // The text is folded onto two places: characters 1, 3 and 5 blend into one, 2 and 4 into the
    // other.
    EXPECT_EQ(StringUtilities::ShrinkWithBlending("ABABA", 2), "aS");
    EXPECT_EQ(StringUtilities::ShrinkWithBlending("ABC", 9), "ABC");
    EXPECT_EQ(StringUtilities::DoForAllCharsInRange("abcd", 'a', 'd', [](char) { return '_'; }), "a__d");
    EXPECT_THROW(StringUtilities::ScrambleBy("A", ""), std::invalid_argument);
    EXPECT_THROW(StringUtilities::ShrinkWithBlending("A", 0), std::invalid_argument);
}

TEST(Csv, QuotedItemsAreSplitAfterTheOuterQuotesHaveGone)
{
    EXPECT_EQ(QuilloxSDK::CsvToStringArray(R"("a","","b,c")"), (Texts{"a", "", "b,c"}));
    // All quotes at the ends are stripped, not just one pair. What is left is a", with no full
    // separator in it, so it stays one item.
    EXPECT_EQ(QuilloxSDK::CsvToStringArray(R"("a","")"), Texts{"a\","});
    EXPECT_EQ(QuilloxSDK::CsvToStringArray(R"("")"), Texts{""});
}

TEST(Csv, ATableIsKeyedByItsKeyColumn)
{
    const engine::LogCapture logs;
    // Mixes three kinds of line ending. The later "hi" row replaces the earlier but keeps its
    // place, the rows without a key are dropped, and the short "yes" row gets an empty last
    // column.
    EXPECT_EQ(
        Value(CSVParser::ParseAsCSV("en,Key Id,de\r\nold,hi,alt\rNo,,Nein\nYes,yes\nHello,hi,Hallo\nlone").value())
            .ToText(),
        R"({"hi":{"en":"Hello","Key Id":"hi","de":"Hallo"},"yes":{"en":"Yes","Key Id":"yes","de":""}})");
    // Empty text gives no table at all, whereas the next two give a table without rows.
    EXPECT_FALSE(CSVParser::ParseAsCSV(""));
    EXPECT_TRUE(CSVParser::ParseAsCSV("Key Id,en\nhi,Hello").value().empty());
    EXPECT_TRUE(CSVParser::ParseAsCSV("a,b,c\n1,2,3").value().empty());
    EXPECT_EQ(logs.Count(engine::LogType::Error), 3);
}

TEST(Collections, MergesKeepTheOrderOfFirstAppearance)
{
    std::vector numbers{1, 2, 2};
    // The 2 that was doubled in the target itself is reduced to one as well.
    ArrayUtilities::MergeDistinct(numbers, {3, 1});
    EXPECT_EQ(numbers, (std::vector{1, 2, 3}));

    const Dictionary<int, std::string> first{{2, "a"}, {1, "b"}};
    const Dictionary<int, std::string> second{{3, "c"}, {2, "d"}};
    // The combiner gets the second dictionary's value first, hence "da"; key 2 stays where the
    // first dictionary had it.
    const auto merged = DictionaryUtilities::MergeDictionariesIntoNewOne(first, second, std::plus<std::string>());
    EXPECT_EQ(DictionaryUtilities::ToPairedString(merged), "2 : da\n1 : b\n3 : c");
    // The order is that of the request, and the absent 9 is skipped.
    EXPECT_EQ(DictionaryUtilities::LogKeys(DictionaryUtilities::GetSubDictionary(merged, {3, 9, 2})), "3,2");
    EXPECT_THROW(DictionaryUtilities::GetSubDictionary(merged, {1, 1}), DuplicateKeyError);
}

TEST(Collections, CopiesOfABoxShareItsValue)
{
    const AsRefWrapped<int> box = 1;
    AsRefWrapped<int>(box).Set(2);
    EXPECT_EQ(static_cast<int>(box), 2);
}

TEST(AdRecords, ACopyKeepsItsOwnTypeAndSourceAndListsOnlyWhatIsKnown)
{
    const engine::LogCapture logs;
    QuilloxAdInfo info{.AdType = QuilloxAdType::REWARDED, .ImpressionSource = "chest"};
    // Revenue is taken over, but the advert type and the source stay as they were.
    info.Set({.Revenue = 0.5, .ImpressionSource = "other"});
    ReflectionUtilities::LogAllFields(info);

    EXPECT_EQ(info.ImpressionSource, "chest");
    EXPECT_TRUE(logs.Contains("\n+sdk::QuilloxAdInfo :\n|-AdType : REWARDED \n|-Currency : USD \n"));
    EXPECT_TRUE(logs.Contains("|-Revenue : 0.5 \n|-Precision : Undefined \n|-EncryptedCPM"));
}

}  // namespace
}  // namespace sdk
