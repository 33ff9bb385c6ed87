// Shows an assessment's slip in the report viewer: the charge slip's template, with the assessment's lines.
#pragma once

#include <QString>

class QWidget;

namespace core {
class Session;
}

namespace assessment {

struct SlipCopy
{
    QString Number;
    QString IdNum;
    QString Heading = {}; // " Assessment Slip :" and the number unless given
    bool IsReprint = false;
};

void PrintAssessmentSlip(QWidget* parent, core::Session& session, const SlipCopy& copy);

} // namespace assessment
