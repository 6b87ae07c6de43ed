#pragma once

// Every record type. A host that needs few modules compiles faster with their own headers.

#include <qxservice/backoffice.h>
#include <qxservice/baserecords.h>
#include <qxservice/clientservice.h>
#include <qxservice/clienttrader.h>
#include <qxservice/credit.h>
#include <qxservice/interbank.h>
#include <qxservice/monitor.h>
#include <qxservice/riskcontrol.h>
#include <qxservice/roundtrip.h>
#include <qxservice/stockoption.h>
