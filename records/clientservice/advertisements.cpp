#include <qxservice/clientservice/advertisements.h>
#include <qxservice/framework/log_text.h>
#include <qxservice/framework/schema.h>

namespace qxservice {

QX_SCHEMA(CAdvertisementInfo) {
    schema.defaultMask(0x7FFE);
    QX_FIELD(1, m_nId).label("序列号");
    QX_FIELD(2, m_eAdSpace).label("广告位置");
    QX_FIELD(3, m_strImgDescription).label("广告描述");
    QX_FIELD(4, m_strLink).label("广告跳转链接");
    QX_FIELD(5, m_eVisiblCrowd).label("可见人群");
    QX_FIELD(6, m_nPriority).label("优先级");
    QX_FIELD(7, m_strValidDate).label("到期日");
    QX_FIELD(8, m_bIsAvailable).label("是否启用广告");
    QX_FIELD(9, m_ImgContent).label("图片").mask(0x7FE);
    QX_FIELD(10, m_strSavePath).label("图片保存路径").mask(0x7FE);
}

QX_SCHEMA(CAdvertisementInfoResp) {
    schema.defaultMask(0x7FFE);
    QX_FIELD(1, m_nId).label("序列号");
    QX_FIELD(2, m_eAdSpace).label("广告位置");
    QX_FIELD(3, m_strImgDescription).label("广告描述");
    QX_FIELD(4, m_strLink).label("广告跳转链接");
    QX_FIELD(5, m_eVisiblCrowd).label("可见人群");
    QX_FIELD(6, m_nPriority).label("优先级");
    QX_FIELD(7, m_strValidDate).label("到期日");
    QX_FIELD(8, m_bIsAvailable).label("是否启用广告");
    QX_FIELD(9, m_strSavePath).label("图片保存路径").mask(0x7FE);
}

QX_SCHEMA(CPageDividedForQuery) {
    schema.defaultMask(0);
    QX_FIELD(1, m_nTotalNumber).label("数据总数");
    QX_FIELD(2, m_vDataDetail).label("数据详情");
}

QX_SCHEMA(CQueryDataHashReq) {
    schema.defaultMask(0x187FE);
    QX_FIELD(1, m_accountInfo);
    QX_FIELD(2, m_strExchangeID).label("证券市场").mask(0x1000C);
    QX_FIELD(3, m_strInstrumentID).label("证券代码");
    QX_FIELD(4, m_nMetaType).mask(0);
    QX_FIELD(5, m_nHashKey).mask(0);
}

bson::StringBuilder& CQueryDataHashReq::toLogStream(bson::StringBuilder& out) const {
    QX_LOG(m_strExchangeID);
    return out;
}

}  // namespace qxservice
