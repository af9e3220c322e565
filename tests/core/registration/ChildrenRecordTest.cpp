#include <gtest/gtest.h>

#include "core/data/DataModuleFixture.h"
#include "data/TableFile.h"
#include "payroll/FamilyChildren.h"
#include "registration/ChildrenRecord.h"

using namespace kelvora;

namespace {

class ChildrenRecordTest : public kelvora::test::DataModuleTest {
protected:
    DateTime today = EncodeDate(2026, 3, 15);
};

}  // namespace

TEST(ChildrenRecord, EachFaultOfARowIsNamedWithItsRow)
{
    const DateTime today = EncodeDate(2026, 3, 15);
    struct Case {
        TypedChild child;
        const char* message;  // empty: accepted
    };
    const Case cases[] = {
        {{"ANA", "10/03/2019", "20/03/2019"}, ""},
        {{"ANA", "10/03/2019", ""}, ""},              // the certificate not handed over yet
        {{"ANA", "10/03/2019", "10/03/2019"}, ""},    // handed over on the day of the birth
        {{"  ", "10/03/2019", ""}, "Filho da linha 2: informe o nome."},
        {{"ANA", "", ""}, "Filho da linha 2: informe a data de nascimento."},
        {{"ANA", "16/03/2026", ""}, "Filho da linha 2: a data de nascimento é posterior a hoje."},
        {{"ANA", "10/03/2019", "09/03/2019"},
         "Filho da linha 2: a certidão não pode ter sido entregue antes do nascimento."},
        {{"ANA", "10/03/2019", "16/03/2026"}, "Filho da linha 2: a data de entrega da certidão é posterior a hoje."},
        {{std::string(61, 'A'), "10/03/2019", ""}, "Filho da linha 2: o nome tem mais de 60 letras."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.child.name + " " + c.child.birthText + " " + c.child.certificateText);
        const ChildrenCheck check = CheckChildren({{"BIA", "01/01/2020", ""}, c.child}, today);
        EXPECT_EQ(check.ok, std::string(c.message).empty());
        EXPECT_EQ(check.message, c.message);
        EXPECT_EQ(check.row, check.ok ? 0 : 2);
    }
    const ChildrenCheck badDate = CheckChildren({{"ANA", "31/02/2019", ""}}, today);
    EXPECT_FALSE(badDate.ok);
    EXPECT_EQ(badDate.row, 1);
}

TEST_F(ChildrenRecordTest, SavedChildrenReplaceOnlyThatEmployeesAndReachTheFile)
{
    auto dm = OpenModule();
    ASSERT_TRUE(SaveChildren(*dm, 7, {{"Outro", "01/01/2015", "05/01/2015"}}, today));
    ASSERT_TRUE(SaveChildren(*dm, 3, {{"joão", "02/07/2008", ""}, {"ana", "10/03/2011", "01/06/2015"}}, today));
    ASSERT_TRUE(SaveChildren(*dm, 3, {{"ana", "10/03/2011", "01/06/2015"}, {"bia", "20/05/2012", "27/02/2026"}}, today));

    EXPECT_EQ(LoadChildren(*dm, 3), (std::vector<TypedChild>{{"ANA", "10/03/2011", "01/06/2015"},
                                                             {"BIA", "20/05/2012", "27/02/2026"}}));
    EXPECT_EQ(LoadChildren(*dm, 7), (std::vector<TypedChild>{{"OUTRO", "01/01/2015", "05/01/2015"}}));
    EXPECT_TRUE(LoadChildren(*dm, 4).empty());

    // On disk: what the pay sheet reads.
    const TableReadResult read = ReadTableFile(data / "Filhos.xml");
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.table.rows.size(), 3u);
    const std::vector<FamilyChild> children = ChildrenOf(read.table, 3);
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0].name, "ANA");
    EXPECT_EQ(children[0].birthDate, EncodeDate(2011, 3, 10));
    EXPECT_EQ(children[0].certificateDate, EncodeDate(2015, 6, 1));
    EXPECT_EQ(children[1].certificateDate, EncodeDate(2026, 2, 27));
    EXPECT_TRUE(messages.Entries().empty());
}

TEST_F(ChildrenRecordTest, AFailedWriteIsShownAndReportedAndTheOldFileStaysWhole)
{
    auto dm = OpenModule();
    ASSERT_TRUE(SaveChildren(*dm, 3, {{"ANA", "10/03/2011", ""}}, today));
    const std::string before = test::ReadFileBytes(data / "Filhos.xml");
    FailingFileWriter full;
    full.failAfterBytes = 10;
    dm->SetFileWriter(&full);

    EXPECT_FALSE(SaveChildren(*dm, 3, {{"BIA", "20/05/2012", ""}}, today));

    EXPECT_EQ(test::ReadFileBytes(data / "Filhos.xml"), before);
    ASSERT_EQ(messages.Entries().size(), 1u);
    EXPECT_NE(messages.Entries()[0].text.find("Filhos.xml"), std::string::npos);
    dm->SetFileWriter(nullptr);
}
