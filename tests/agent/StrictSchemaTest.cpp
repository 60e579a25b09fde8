/*
 * Checks strictSchema against a table of JSON texts and the exact text each must become. In the
 * results an object with properties allows no others and lists each of them as required, and a
 * property that was optional takes null as a further type. The comparison is made on strings, so
 * the expected texts are compact and their keys stand in alphabetical order, whatever order the
 * input had.
 */
#include "agent/StrictSchema.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

TEST(StrictSchema, RewritesEveryObjectSchemaOfTheDocument)
{
    struct Case {
        const char *label;
        const char *schema;
        const char *strict;
    };
    // In the first row "b" is not required, so "integer" becomes ["integer","null"], while the
    // required "a" keeps its plain type. An optional property with no "type" to widen, such as the
    // "$ref" of "first" or an "enum", stays as written and still becomes required. A "required"
    // that is a string and not a list counts as none: "text" turns nullable.
    const Case cases[] = {
        {"two properties, one required",
         R"({"type":"object","properties":{"b":{"type":"integer"},"a":{"type":"string"}},"required":["a"]})",
         R"({"additionalProperties":false,"properties":{"a":{"type":"string"},"b":{"type":["integer","null"]}},"required":["a","b"],"type":"object"})"},
        {"nested objects, in arrays and definitions",
         R"({"type":"object","required":["judgments"],"properties":{"judgments":{"type":"array","items":{"type":"object",)"
         R"("required":["id"],"properties":{"id":{"type":"string"},"why":{"type":"string"},"first":{"$ref":"#/$defs/step"},)"
         R"("changes":{"type":"array","items":{"type":"object","properties":{"what":{"type":"string"}}}}}}}},)"
         R"("$defs":{"step":{"type":"object","properties":{"text":{"type":"string"}},"required":"text"}}})",
         R"({"$defs":{"step":{"additionalProperties":false,"properties":{"text":{"type":["string","null"]}},"required":["text"],"type":"object"}},)"
         R"("additionalProperties":false,"properties":{"judgments":{"items":{"additionalProperties":false,"properties":{)"
         R"("changes":{"items":{"additionalProperties":false,"properties":{"what":{"type":["string","null"]}},"required":["what"],"type":"object"},"type":["array","null"]},)"
         R"("first":{"$ref":"#/$defs/step"},"id":{"type":"string"},"why":{"type":["string","null"]}},"required":["changes","first","id","why"],"type":"object"},)"
         R"("type":"array"}},"required":["judgments"],"type":"object"})"},
        {"a type that is already a list stays",
         R"({"properties":{"a":{"type":["string","integer"]},"b":{"enum":["x","y"]}}})",
         R"({"additionalProperties":false,"properties":{"a":{"type":["string","integer"]},"b":{"enum":["x","y"]}},"required":["a","b"]})"},
        {"a property named properties is a property, not a schema",
         R"({"type":"object","properties":{"properties":{"type":"object","properties":{"x":{"type":"number"}},"required":["x"]}},"required":["properties"]})",
         R"({"additionalProperties":false,"properties":{"properties":{"additionalProperties":false,"properties":{"x":{"type":"number"}},"required":["x"],"type":"object"}},"required":["properties"],"type":"object"})"},
        {"an array document", R"([{"properties":{"a":{"type":"string"}}}, 3, "x", null])",
         R"([{"additionalProperties":false,"properties":{"a":{"type":["string","null"]}},"required":["a"]},3,"x",null])"},
        {"not JSON stays as it is", "{ not json", "{ not json"},
        {"a bare value stays as it is", "42", "42"},
    };
    for (const Case &c : cases) {
        // All rows share one expectation, so the label is what tells which of them failed.
        SCOPED_TRACE(c.label);
        EXPECT_EQ(strictSchema(QString::fromUtf8(c.schema)).toStdString(), std::string(c.strict));
    }
}

} // namespace
} // namespace pelko
