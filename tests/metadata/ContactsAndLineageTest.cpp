/*
 * Checks how contacts, process steps and history records are added to a dataset's metadata, and
 * how a contact is recognised as already present. Most tests store a small document, call the
 * writers and compare the whole stored text, so a stray or misplaced element fails as well. The
 * comparison of contacts is tested on a property set in memory. Contacts can refuse a duplicate,
 * while steps and records are appended on every call tested here.
 */
#include "MetadataFixture.h"
#include "util/aml_func_mod.h"

namespace vantorel::test {
namespace {

using testing::ElementsAre;
using ContactsAndLineageTest = MetadataFixture;

TEST_F(ContactsAndLineageTest, WritesEveryDetailOfAContactUntrimmed) {
  Store("");
  // The organisation is a single blank, which must be written as it is; trimming serves only the
  // comparison of contacts.
  ResponsibleParty party{RoleCode::kAuthor, "Ada",  false, " ",     "Cruiser", "555",
                         "Mill Rd",         "Bend", "OR",  "97701", "US",      "a@b",
                         AddressType::kBoth};

  EXPECT_EQ(AddMetadataContact(plots, party, true), "Succeeded");

  EXPECT_EQ(
      Stored(),
      Document(
          "<mdContact><rpIndName>Ada</rpIndName><rpOrgName> </rpOrgName>"
          "<rpPosName>Cruiser</rpPosName><rpCntInfo><cntPhone><voiceNum>555</voiceNum></cntPhone>"
          "<cntAddress addressType=\"both\"><delPoint>Mill Rd</delPoint><city>Bend</city>"
          "<adminArea>OR</adminArea><postCode>97701</postCode><country>US</country>"
          "<eMailAdd>a@b</eMailAdd></cntAddress></rpCntInfo>"
          "<role><RoleCd value=\"011\"/></role></mdContact>"));
}

TEST_F(ContactsAndLineageTest, EachKindNamesTheCurrentUserAndRefusesADuplicateOnlyWhenAsked) {
  // The three functions share one signature, so a single pointer type holds them, and each kind is
  // checked against its own path and its own word in the refusal.
  const std::tuple<decltype(&AddMetadataContact), std::string, std::string> kKinds[] = {
      {AddMetadataContact, "mdContact", "Metadata"},
      {AddCitationContact, "dataIdInfo/idCitation/citRespParty", "Citation"},
      {AddResourceContact, "dataIdInfo/idPoC", "Resource"},
  };
  const std::string name = ReturnUserName();
  for (const auto& [add, path, kind] : kKinds) {
    ResponsibleParty first = CurrentUserAs(RoleCode::kProcessor);
    // Copied before the first call, so that the second call gets the same input. Even a refused
    // call leaves the user's name in the party.
    ResponsibleParty again = first;

    EXPECT_EQ(add(plots, first, true), "Succeeded");
    EXPECT_EQ(add(plots, again, true), kind + " Contact Already Present");
    EXPECT_EQ(again.individualName, name);
    EXPECT_EQ(add(plots, again, false), "Succeeded");
    // Two names after three calls: the refused one added nothing.
    EXPECT_THAT(Texts(path + "/rpIndName"), ElementsAre(name, name));
  }
}

TEST(MetadataContactIsPresent, ComparesTrimmedTextsRoleAndAddressType) {
  const MetadataPropertySet metadata(
      "<m><c><rpIndName>No role</rpIndName></c>"
      "<c><rpOrgName>Mill </rpOrgName><role><RoleCd value=' 007'/></role></c>"
      "<c><rpIndName>Ada</rpIndName><rpCntInfo><cntAddress addressType='postal'/></rpCntInfo>"
      "<role><RoleCd value='007'/></role></c></m>");
  // Cases that name no role match code 007, the default. Texts are trimmed but keep their case. A
  // detail found on one side only prevents a match, even a blank e-mail address against a missing
  // element, and so does a contact without a role.
  const std::pair<ResponsibleParty, bool> kCases[] = {
      {{.organisationName = " Mill"}, true},
      {{.organisationName = "mill"}, false},
      {{.organisationName = "Mill", .emailAddress = " "}, false},
      {{.role = RoleCode::kAuthor, .organisationName = "Mill"}, false},
      {{.organisationName = "Mill", .addressType = AddressType::kPostal}, false},
      {{.individualName = "Ada", .addressType = AddressType::kPostal}, true},
      {{.individualName = "Bo", .addressType = AddressType::kPostal}, false},
      {{.individualName = "Ada"}, false},
      {{.individualName = "No role"}, false},
  };
  for (int row = 0; const auto& [party, present] : kCases) {
    // The 3 is the number of contacts stored under the path "c".
    EXPECT_EQ(MetadataContactIsPresent(party, 3, metadata, "c"), present) << "case " << row;
    ++row;
  }
}

TEST_F(ContactsAndLineageTest, AppendsAProcessStepOnEveryCall) {
  Store("");
  ResponsibleParty processor{.role = RoleCode::kProcessor, .individualName = "Ada"};
  const std::string step =
      "<prcStep><stepDesc>Laid out</stepDesc><stepDateTm>2013-04-05T09:03:07</stepDateTm><stepProc>"
      "<rpIndName>Ada</rpIndName><role><RoleCd value=\"009\"/></role><displayName>Ada</displayName>"
      "</stepProc></prcStep>";

  // The same step twice gives two equal elements, since steps are not checked for duplicates.
  AddMetadataProcessStep(plots, "Laid out", kMoment, processor);
  AddMetadataProcessStep(plots, "Laid out", kMoment, processor);

  EXPECT_EQ(Stored(), Document("<dqInfo><dataLineage>" + step + step + "</dataLineage></dqInfo>"));
}

TEST_F(ContactsAndLineageTest, AppendsHistoryRecordsAfterTheStoredOnes) {
  // The stored record has no attributes and has to stay first and unchanged.
  const auto history = [](const std::string& records) {
    return "<Esri><DataProperties><lineage><Process>Clip</Process>" + records +
           "</lineage></DataProperties></Esri>";
  };
  Store(history(""));

  // The text looks like markup and must be escaped. Date and time are padded to 20130405 and
  // 090307. True becomes "True", but false becomes an empty attribute instead of "False".
  AddMetadataLineageProcess(plots, "<-None->", "Here", kMoment, "Tool", true);
  AddMetadataLineageProcess(plots, "Two", "", kMoment, "", false);

  EXPECT_EQ(
      Stored(),
      Document(history(
          R"(<Process ToolSource="Here" Date="20130405" Time="090307" Name="Tool" export="True">)"
          R"(&lt;-None-&gt;</Process>)"
          R"(<Process ToolSource="" Date="20130405" Time="090307" Name="" export="">Two</Process>)")));
}

}  // namespace
}  // namespace vantorel::test
