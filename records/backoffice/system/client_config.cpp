#include <qxservice/backoffice/system/client_config.h>
#include <qxservice/backoffice/system/messaging.h>
#include <qxservice/framework/schema.h>

namespace qxservice {

QX_SCHEMA(CItsmClientGlobalInfo) {
    schema.defaultMask(0);
    QX_FIELD(1, m_eMode);
    QX_FIELD(2, m_strUpdateUrl);
    QX_FIELD(3, m_strFeedBackManager);
    QX_FIELD(4, m_strFeedBackPhone);
    QX_FIELD(5, m_strFeedBackCall);
    QX_FIELD(6, m_strFeedBackMail);
    QX_FIELD(7, m_strFeedBackQQ);
    QX_FIELD(8, m_strFeedBackSenderAccount);
    QX_FIELD(9, m_strFeedBackSenderPass);
    QX_FIELD(10, m_strFeedBackSenderUserName);
    QX_FIELD(11, m_strFeedBackMailServer);
    QX_FIELD(12, m_bAutoChangeServer);
}

QX_SCHEMA(CItsmClientVersionInfo) {
    schema.defaultMask(0);
    QX_FIELD(1, m_strExeNameMain);
    QX_FIELD(2, m_strExeName);
    QX_FIELD(3, m_strProductName);
    QX_FIELD(4, m_strRegion);
    QX_FIELD(5, m_strInstallerFile);
    QX_FIELD(6, m_strAddress);
}

QX_SCHEMA(CItsmClientLocalConfGlobal) {
    schema.defaultMask(0);
    QX_FIELD(1, m_nConfigVersion);
    QX_FIELD(2, m_bModLock);
    QX_FIELD(3, m_nLockTime);
    QX_FIELD(4, m_bInstitutionPrefix);
    QX_FIELD(5, m_strLastUpdateTime);
    QX_FIELD(6, m_bCombineUserInMultiServers);
    QX_FIELD(7, m_strVoice);
    QX_FIELD(8, m_nShowTime);
    QX_FIELD(9, m_bStopSystemStatusAlarm);
    QX_FIELD(10, m_bAuto);
    QX_FIELD(11, m_nAutoSecond);
    QX_FIELD(12, m_bTimer);
    QX_FIELD(13, m_strTimerTime);
    QX_FIELD(14, m_vExportInfo);
}

QX_SCHEMA(CItsmClientLocalConfServerItem) {
    schema.defaultMask(0);
    QX_FIELD(1, m_itemName);
    QX_FIELD(2, m_itemAddr);
}

QX_SCHEMA(CItsmClientLocalConfServer) {
    schema.defaultMask(0);
    QX_FIELD(1, m_name);
    QX_FIELD(2, m_addr);
    QX_FIELD(3, m_allAddr);
    QX_FIELD(4, m_strLogFileAddr);
    QX_FIELD(5, m_vLogFileAllAddr);
}

QX_SCHEMA(CItsmClientLocalConf) {
    schema.defaultMask(0);
    QX_FIELD(1, m_global);
    QX_FIELD(2, m_servers);
}

QX_SCHEMA(CItsmClientUserConfGlobal) {
    schema.defaultMask(0);
    QX_FIELD(1, m_nConfigVersion);
    QX_FIELD(2, m_bModLock);
    QX_FIELD(3, m_nLockTime);
}

QX_SCHEMA(CItsmClientSettingInfo) {
    schema.defaultMask(0);
    QX_FIELD(1, m_nProductFreshSeconds);
    QX_FIELD(2, m_bProductShowBlockUp);
    QX_FIELD(3, m_nFutureAccountFreshSeconds);
    QX_FIELD(4, m_bFutureAccountShowBlockUp);
    QX_FIELD(5, m_nStockAccountFreshSeconds);
    QX_FIELD(6, m_bStockAccountShowBlockUp);
    QX_FIELD(7, m_nCreditAccountFreshSeconds);
    QX_FIELD(8, m_bCreditAccountShowBlockUp);
    QX_FIELD(9, m_nNew3DAccountFreshSeconds);
    QX_FIELD(10, m_bNew3DAccountShowBlockUp);
    QX_FIELD(11, m_nSHOAccountFreshSeconds);
    QX_FIELD(12, m_bSHOAccountShowBlockUp);
}

QX_SCHEMA(CItsmClientUserConf) {
    schema.defaultMask(0);
    QX_FIELD(1, m_global);
    QX_FIELD(2, m_setting);
}

QX_SCHEMA(CItsmClientConfServerInfo) {
    QX_FIELD(1, m_name).label("名称");
    QX_FIELD(2, m_addr).label("地址");
}

QX_SCHEMA(CItsmClientExportInfo) { QX_FIELD(1, m_strInfo).label("信息"); }

QX_SCHEMA(CItsmTradeInterfacePromptInfo) {
    QX_FIELD(1, m_eType).label("类型");
    QX_FIELD(2, m_strMsgContent).label("提示内容");
}

QX_SCHEMA(CUserInterfaceInfo) {
    schema.defaultMask(0);
    QX_FIELD(1, m_strInterfaceName).label("功能扩展模块名");
    QX_FIELD(2, m_strUserName).label("用户名");
    QX_FIELD(3, m_strAccountKey).label("资金账号");
    QX_FIELD(4, m_strMac).label("mac 地址");
    QX_FIELD(5, m_strIP).label("源ip+port");
    QX_FIELD(6, m_strStock).label("主图标的");
    QX_FIELD(7, m_nAutoBalance).label("自动配平时间");
    QX_FIELD(8, m_nStartTime).label("运行开始时间");
    QX_FIELD(9, m_bRun).label("是否运行中");
    QX_FIELD(10, m_bForceStoped).label("是否被强停");
    QX_FIELD(11, m_strGuid).label("源guid");
}

}  // namespace qxservice
