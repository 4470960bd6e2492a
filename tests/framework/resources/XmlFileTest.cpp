// Outside XML is parsed only up to its first NUL, even when a UTF-8 character is cut short by it:
// the parser steps over a character by its lead byte, and without the padding it would go on
// reading whatever follows the terminator.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <tinyxml.h>

#include "resources/KEOXmlFile.h"

namespace {

struct XmlCase {
    const char* name;
    std::string text;
    bool parses;
};

// The bytes of a case are mostly unprintable; its name says what it holds.
void PrintTo(const XmlCase& c, std::ostream* out) { *out << c.name; }

const std::string DECLARATION = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
const std::string BOM = "\xef\xbb\xbf";

class XmlFileParseTest : public ::testing::TestWithParam<XmlCase> {};

TEST_P(XmlFileParseTest, ReadsNothingPastTheFirstNul) {
    const XmlCase& c = GetParam();
    TiXmlDocument document;
    EXPECT_EQ(c.parses, KEOXmlFile::Parse(c.text, &document)) << document.ErrorDesc();
    const TiXmlElement* root = document.RootElement();
    if (c.parses) {
        ASSERT_NE(nullptr, root);
    }
    if (root) {
        EXPECT_EQ(nullptr, root->Attribute("beyond")) << "an attribute past the NUL was read";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, XmlFileParseTest,
    ::testing::Values(XmlCase{"Plain", DECLARATION + "<r a=\"\xc3\xa4\"/>", true},
                      XmlCase{"WholeCharacterBeforeTheNul",
                              DECLARATION + "<r a=\"\xc3\xa4\"/>" + std::string(1, '\0') + "junk", true},
                      XmlCase{"TwoByteCharacterCutInAnAttribute",
                              DECLARATION + "<r a=\"x\xdb" + std::string(1, '\0') + "\" beyond=\"y\"/>", false},
                      XmlCase{"FourByteCharacterCutInAnAttribute",
                              DECLARATION + "<r a=\"\xf0" + std::string(1, '\0') + "xx\" beyond=\"y\"/>", false},
                      XmlCase{"CharacterCutInTextAfterAByteOrderMark", BOM + "<r>\xe4" + std::string(1, '\0') + "x</r>",
                              false},
                      XmlCase{"CharacterCutAtTheVeryEnd", DECLARATION + "<r a=\"\xf0", false}),
    [](const ::testing::TestParamInfo<XmlCase>& info) { return std::string(info.param.name); });

}  // namespace
