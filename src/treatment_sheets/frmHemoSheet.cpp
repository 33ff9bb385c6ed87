/*
 * Fills the dialog from the sheet it is given and reads the boxes back only when a save is asked
 * for. The opened sheet stays unchanged: saving works on a copy that takes the date and the
 * table's fields from the screen. Both saving buttons close the window as accepted once the store
 * has returned, while the third rejects without storing.
 */
#include "treatment_sheets/frmHemoSheet.h"

#include "core/LookUps.h"
#include "core/Reports.h"
#include "core/Session.h"
#include "treatment_sheets/SheetFields.h"
#include "treatment_sheets/Typing.h"
#include "ui/Controls.h"
#include "ui/Guard.h"
#include "ui/Look.h"
#include "ui/Messages.h"
#include "ui_frmHemoSheet.h"

namespace treatment_sheets {

frmHemoSheet::frmHemoSheet(QWidget* parent, core::Session& session, HemoSheet sheet)
    : Dialog(parent), m_ui(std::make_unique<Ui::frmHemoSheet>()), m_session(session), m_sheet(std::move(sheet))
{
    m_ui->setupUi(this);
    m_ui->imgSheet->setPixmap(ui::Icon("datasheet").pixmap(30));
    // CustomizeWindowHint drops the default title bar buttons, so there is no close button beside
    // the title.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    IgnoreEscape();
    TurnPagesFromOutside(m_ui->SSTab1);
    // The table must be set up before the next call, which loads the record through it.
    m_fields = SetUpFields(*m_ui);
    ShowTreatmentRecordOnSheet();
    m_ui->cmdDialysis_1->setText(m_sheet.IsStored ? "&Update" : "&Save");
    m_ui->txtPreDialysis_39->setFocus();

    ui::OnClick(m_ui->cmdSearch, [this] { PickMachine(); });
    // A typed machine number must not stand beside another machine's name.
    ui::Connect(m_ui->txtPreDialysis_38, &QLineEdit::textEdited, this, [this] { m_ui->txtPreDialysis_40->clear(); });
    ui::OnClick(m_ui->cmdDialysis_0, [this] { reject(); });
    ui::OnClick(m_ui->cmdDialysis_1, [this] {
        Save();
        accept();
    });
    // Save comes first because Print hands the report two keys and the user's name, and nothing
    // from the boxes.
    ui::OnClick(m_ui->cmdDialysis_2, [this] {
        Save();
        Print();
        accept();
    });
}

// Defined here because unique_ptr needs the complete Ui type to delete it.
frmHemoSheet::~frmHemoSheet() = default;

void frmHemoSheet::ShowTreatmentRecordOnSheet()
{
    const SheetHeading& heading = m_sheet.Heading;
    m_ui->txtName_0->setText(heading.LastName);
    m_ui->txtName_1->setText(heading.FirstName);
    m_ui->txtName_2->setText(heading.MiddleName);
    ui::ShowText(m_ui->txtHospital_2, heading.Doctor);
    m_ui->txtHospital_3->setText(heading.Room);
    m_ui->txtHospital_4->setText(heading.CivilStatus);
    m_ui->txtHospital_5->setText(heading.Sex);
    m_ui->txtHospital_6->setText(heading.Age);
    m_ui->dtpDate_0->setDate(m_sheet.Date);
    m_fields.Load(m_sheet.Record);
}

HemoSheet frmHemoSheet::FillTreatmentRecordFromSheet() const
{
    // The copy carries over the heading, which is shown but not read back from its boxes.
    HemoSheet sheet = m_sheet;
    sheet.Date = m_ui->dtpDate_0->date();
    m_fields.Save(sheet.Record);
    return sheet;
}

void frmHemoSheet::PickMachine()
{
    if (const auto machine = core::PickMachine(this, m_session.Db())) {
        // setText does not emit textEdited, so setting the number does not clear the description.
        m_ui->txtPreDialysis_38->setText(machine->Code);
        m_ui->txtPreDialysis_40->setText(machine->Description);
    }
}

void frmHemoSheet::Save()
{
    HemoSheetStore(m_session.Db()).Save(FillTreatmentRecordFromSheet(), m_session.User().EmployeeCode);
    ui::Show(this, base::Information("Successfully Saved...", "Hemodialysis"));
}

void frmHemoSheet::Print()
{
    core::ShowReport(this, m_session,
                     {.How = core::Opener::OpenHemoReport,
                      .Template = "DialysisLoadReport.RPT",
                      .Values = {m_sheet.Record["IdNum"], m_sheet.Record["RequestNum"], m_session.User().EmployeeName},
                      .Caption = "Print ChargeSlip"});
}

} // namespace treatment_sheets
