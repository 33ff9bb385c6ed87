// Checks that several windows share and that speak to the user themselves. None may run inside a transaction.
#pragma once

#include "core/ItemChecks.h"

class QWidget;

namespace core {

// True, after saying so, when billing has closed this patient's account.
bool IsAccountClosed(QWidget* window, db::Connection& db, const Patient& patient);

enum class NameKind { Last, Middle };

// True when the name may stand: a middle name may be empty, and an unknown name needs the user's word.
bool ValidateLastName(QWidget* window, db::Connection& db, const QString& name, NameKind kind);

// Both are true when the exam must not be requested again.
bool ConfirmPendingExam(QWidget* window, db::Connection& db, const ExamRequest& exam);
bool ConfirmExamPostedToday(QWidget* window, db::Connection& db, const ExamRequest& exam);

} // namespace core
