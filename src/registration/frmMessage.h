// The notice that a patient cannot be registered because the hospital has recorded their death.
#pragma once

#include "registration/Registration.h"

class QWidget;

namespace registration {

void ShowDeceasedNotice(QWidget* parent, const PersonName& name);

} // namespace registration
