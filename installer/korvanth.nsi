; The Windows installer of the Korvanth Mapping-Tutorial.
;
; Built by tools/windows/package.sh, which passes
;   /DVERSION=1.0.0.0        the program's version
;   /DSTAGE=DIR              the folder with everything the installer carries
;   /DFILES=FILE /DUNFILES=FILE  the File and Delete lines for that folder, in a fixed order
;   /DSIZE_KB=N              the size of that folder
;   /DICON=FILE              the program's icon
;   /DLICENCE_PAGE=FILE      the text of the licence page: both licences
;   /DOUTFILE=FILE           where the installer goes
;   /DHANDBOOK=PATH          (optional) the handbook's start page inside STAGE
;
; It asks whether to install for the current user (the default, which needs no
; administrator rights) or for everyone using the computer; only the second
; asks for the rights, by starting the installer again elevated, with /ALLUSERS
; and /ELEVATED (which skips the pages already seen). /ALLUSERS and
; /CURRENTUSER choose on the command line, /DESKTOP adds the desktop shortcut to
; a silent (/S) installation, which is for the current user unless told otherwise.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true

!define PRODUCT "Korvanth  Mapping-Tutorial"
; What the reader sees: the installer's pages and the uninstall entry. The
; program's window caption and version block keep the design's two spaces.
!define DISPLAY_NAME "Korvanth Mapping-Tutorial"
!define LINK_NAME "Korvanth Mapping-Tutorial"
!define FOLDER "Korvanth Mapping-Tutorial"
!define PUBLISHER "Jorin Halde"
!define EXE "korvanth-mapping-tutorial.exe"
!define UNINSTALLER "uninstall.exe"
!define UNINST_PARENT "Software\Microsoft\Windows\CurrentVersion\Uninstall"
!define UNINST_KEY "${UNINST_PARENT}\example.korvanth.MappingTutorial"
!define HOMEPAGE "https://korvanth.example/mapping-tutorial"

; The choice of users is the install-mode page of NSIS's own MultiUser.nsh. Its
; page is offered only to a process that already runs elevated, and it asks
; for the highest rights at start; this installer starts with the user's own
; rights instead and asks for more only when "everyone" is chosen (.onInit,
; InstallModeLeave).
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_DEFAULT_CURRENTUSER
!define MULTIUSER_INSTALLMODE_FUNCTION InstallModeChosen
!define MULTIUSER_PAGE_CUSTOMFUNCTION_PRE SkipWhenElevated
!define MULTIUSER_PAGE_CUSTOMFUNCTION_LEAVE InstallModeLeave
!define MULTIUSER_INIT_TEXT_ALLUSERSNOTPOSSIBLE "$(NeedsAdmin)"
; The uninstaller finds its installation from the uninstall entries (un.onInit).
!define MULTIUSER_NOUNINSTALL
!include MultiUser.nsh
RequestExecutionLevel user

Name "${DISPLAY_NAME}"
Caption "${DISPLAY_NAME} ${VERSION}"
OutFile "${OUTFILE}"
BrandingText "${DISPLAY_NAME} ${VERSION}"
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION}"
VIFileVersion "${VERSION}"
VIAddVersionKey /LANG=0 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "FileDescription" "Installationsprogramm: ${DISPLAY_NAME}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "© 2026 ${PUBLISHER}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_LANGDLL_ALLLANGUAGES

!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION StartTutorial
!define MUI_FINISHPAGE_RUN_TEXT "$(StartNow)"

!define MUI_PAGE_CUSTOMFUNCTION_PRE SkipWhenElevated
!insertmacro MUI_PAGE_WELCOME
!define MUI_PAGE_CUSTOMFUNCTION_PRE SkipWhenElevated
!insertmacro MUI_PAGE_LICENSE "${LICENCE_PAGE}"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first language is the one for systems in neither language.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"

LangString SecProgramName ${LANG_ENGLISH} "Tutorial"
LangString SecProgramName ${LANG_GERMAN} "Tutorial"
LangString SecProgramDesc ${LANG_ENGLISH} "The tutorial, its pictures and a Start-menu entry."
LangString SecProgramDesc ${LANG_GERMAN} "Das Tutorial, seine Bilder und ein Eintrag im Startmenü."
LangString SecDesktopName ${LANG_ENGLISH} "Desktop shortcut"
LangString SecDesktopName ${LANG_GERMAN} "Desktop-Verknüpfung"
LangString SecDesktopDesc ${LANG_ENGLISH} "A shortcut to the tutorial on the desktop."
LangString SecDesktopDesc ${LANG_GERMAN} "Eine Verknüpfung zum Tutorial auf dem Desktop."
LangString LinkDesc ${LANG_ENGLISH} "Learn to build maps with the Korvanth map editor"
LangString LinkDesc ${LANG_GERMAN} "Karten bauen lernen mit dem Korvanth-Karteneditor"
LangString HandbookLinkName ${LANG_ENGLISH} "Korvanth Mapping-Tutorial Handbook"
LangString HandbookLinkName ${LANG_GERMAN} "Korvanth Mapping-Tutorial Handbuch"
LangString StartNow ${LANG_ENGLISH} "Start the tutorial now"
LangString StartNow ${LANG_GERMAN} "Tutorial jetzt starten"
LangString NeedsAdmin ${LANG_ENGLISH} "Installing for all users needs administrator rights."
LangString NeedsAdmin ${LANG_GERMAN} "Für alle Benutzer zu installieren braucht Administratorrechte."

Var AllUsers
Var MadeProgramsFolder
Var MadeUninstallKey
Var GivenFolder    ; from /D=, which wins over the folder of either mode
Var Privileges     ; the process's own rights, as UserInfo tells them
Var Elevated       ; 1 in the installer started again for everyone

Section "!$(SecProgramName)" SecProgram
    SectionIn RO
    ; A new system without per-user programs yet has no folder for them; one
    ; made here goes again with the tutorial, if nothing else moved in.
    StrCpy $MadeProgramsFolder 0
    ${If} $AllUsers != 1
    ${AndIfNot} ${FileExists} "$LOCALAPPDATA\Programs\*.*"
        StrCpy $MadeProgramsFolder 1
    ${EndIf}
    !include "${FILES}"
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"

    ; The program reads its pictures from its working directory: every shortcut
    ; starts it in the install folder, which CreateShortCut takes from SetOutPath.
    SetOutPath "$INSTDIR"
    CreateShortCut "$SMPROGRAMS\${LINK_NAME}.lnk" "$INSTDIR\${EXE}" "" "$INSTDIR\${EXE}" 0 SW_SHOWNORMAL "" "$(LinkDesc)"

    ${If} $AllUsers == 1
        StrCpy $0 HKLM
    ${Else}
        StrCpy $0 HKCU
    ${EndIf}
    Call NoteUninstallParent
    Call WriteUninstallEntry
!ifdef HANDBOOK
    ; Named in the installer's language; the uninstall entry keeps the name for
    ; the uninstaller, which may run in another.
    CreateShortCut "$SMPROGRAMS\$(HandbookLinkName).lnk" "$INSTDIR\${HANDBOOK}"
    ${If} $AllUsers == 1
        WriteRegStr HKLM "${UNINST_KEY}" "HandbookShortcut" "$(HandbookLinkName).lnk"
    ${Else}
        WriteRegStr HKCU "${UNINST_KEY}" "HandbookShortcut" "$(HandbookLinkName).lnk"
    ${EndIf}
!endif
    ${If} $MadeProgramsFolder == 1
        WriteRegDWORD HKCU "${UNINST_KEY}" "MadeProgramsFolder" 1
    ${EndIf}
SectionEnd

Section /o "$(SecDesktopName)" SecDesktop
    SetOutPath "$INSTDIR"
    CreateShortCut "$DESKTOP\${LINK_NAME}.lnk" "$INSTDIR\${EXE}" "" "$INSTDIR\${EXE}" 0 SW_SHOWNORMAL "" "$(LinkDesc)"
    ; Noted so that the uninstaller removes a desktop shortcut only when it made it.
    ${If} $AllUsers == 1
        WriteRegDWORD HKLM "${UNINST_KEY}" "DesktopShortcut" 1
    ${Else}
        WriteRegDWORD HKCU "${UNINST_KEY}" "DesktopShortcut" 1
    ${EndIf}
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
    !insertmacro MUI_DESCRIPTION_TEXT ${SecProgram} "$(SecProgramDesc)"
    !insertmacro MUI_DESCRIPTION_TEXT ${SecDesktop} "$(SecDesktopDesc)"
!insertmacro MUI_FUNCTION_DESCRIPTION_END

; Registry roots cannot come from a variable, so the entry is written under the
; root named in $0.
!macro UninstallEntry ROOT
    WriteRegStr ${ROOT} "${UNINST_KEY}" "DisplayName" "${DISPLAY_NAME}"
    WriteRegStr ${ROOT} "${UNINST_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr ${ROOT} "${UNINST_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr ${ROOT} "${UNINST_KEY}" "DisplayIcon" "$INSTDIR\${EXE},0"
    WriteRegStr ${ROOT} "${UNINST_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr ${ROOT} "${UNINST_KEY}" "URLInfoAbout" "${HOMEPAGE}"
    WriteRegStr ${ROOT} "${UNINST_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
    WriteRegStr ${ROOT} "${UNINST_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
    WriteRegDWORD ${ROOT} "${UNINST_KEY}" "EstimatedSize" ${SIZE_KB}
    WriteRegDWORD ${ROOT} "${UNINST_KEY}" "NoModify" 1
    WriteRegDWORD ${ROOT} "${UNINST_KEY}" "NoRepair" 1
    ${If} $MadeUninstallKey == 1
        WriteRegDWORD ${ROOT} "${UNINST_KEY}" "MadeUninstallKey" 1
    ${EndIf}
!macroend

Function WriteUninstallEntry
    ${If} $0 == HKLM
        !insertmacro UninstallEntry HKLM
    ${Else}
        !insertmacro UninstallEntry HKCU
    ${EndIf}
FunctionEnd

; A new user's profile may have no Uninstall key yet: one made for this entry
; goes again with it, if no other entry moved in.
Function NoteUninstallParent
    StrCpy $MadeUninstallKey 0
    ClearErrors
    ${If} $0 == HKLM
        EnumRegKey $1 HKLM "${UNINST_PARENT}" 0
    ${Else}
        EnumRegKey $1 HKCU "${UNINST_PARENT}" 0
    ${EndIf}
    ${If} ${Errors}
        StrCpy $MadeUninstallKey 1
    ${EndIf}
FunctionEnd

Function StartTutorial
    SetOutPath "$INSTDIR"
    Exec '"$INSTDIR\${EXE}"'
FunctionEnd

Function .onInit
    ; $INSTDIR holds a folder given with /D= only.
    StrCpy $GivenFolder $INSTDIR
    ${GetParameters} $1
    ClearErrors
    ${GetOptions} $1 "/ELEVATED" $2
    ${IfNot} ${Errors}
        StrCpy $Elevated 1
    ${EndIf}
    ClearErrors
    ${GetOptions} $1 "/DESKTOP" $2
    ${IfNot} ${Errors}
        SectionSetFlags ${SecDesktop} ${SF_SELECTED}
    ${EndIf}
    ; The mode: for the current user, else as /ALLUSERS or /CURRENTUSER say
    ; (/ALLUSERS without the rights stops here with a message).
    !insertmacro MULTIUSER_INIT
    StrCpy $Privileges $MultiUser.Privileges
    ; Everyone sees the choice; "for everyone" gets the rights it needs when chosen.
    StrCpy $MultiUser.Privileges "Admin"
FunctionEnd

; Called by MultiUser.nsh whenever the mode is set.
Function InstallModeChosen
    ${If} $MultiUser.InstallMode == "AllUsers"
        StrCpy $AllUsers 1
        StrCpy $INSTDIR "$PROGRAMFILES64\${FOLDER}"
    ${Else}
        StrCpy $AllUsers 0
        StrCpy $INSTDIR "$LOCALAPPDATA\Programs\${FOLDER}"
    ${EndIf}
    ${If} $GivenFolder != ""
        StrCpy $INSTDIR $GivenFolder
    ${EndIf}
FunctionEnd

; The installer started again for everyone goes on where the first one was.
Function SkipWhenElevated
    ${If} $Elevated == 1
        Abort
    ${EndIf}
FunctionEnd

; "For everyone" without the rights for it: the installer starts again,
; elevated, and this one ends; a declined elevation stays on the page.
Function InstallModeLeave
    ${If} $AllUsers != 1
    ${OrIf} $Privileges == "Admin"
    ${OrIf} $Privileges == "Power"
        Return
    ${EndIf}
    StrCpy $1 "/ALLUSERS /ELEVATED"
    ${If} ${SectionIsSelected} ${SecDesktop}
        StrCpy $1 "$1 /DESKTOP"
    ${EndIf}
    ${If} $GivenFolder != ""
        StrCpy $1 "$1 /D=$GivenFolder"
    ${EndIf}
    ClearErrors
    ExecShell "runas" "$EXEPATH" "$1"
    ${If} ${Errors}
        Abort
    ${EndIf}
    Quit
FunctionEnd

Section "Uninstall"
    ; Exactly the files the installer put here; folders go only when empty.
    !include "${UNFILES}"
    Delete "$INSTDIR\${UNINSTALLER}"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\${LINK_NAME}.lnk"
    ${If} $AllUsers == 1
        ReadRegDWORD $0 HKLM "${UNINST_KEY}" "DesktopShortcut"
        ReadRegStr $2 HKLM "${UNINST_KEY}" "HandbookShortcut"
        ReadRegDWORD $3 HKLM "${UNINST_KEY}" "MadeUninstallKey"
        DeleteRegKey HKLM "${UNINST_KEY}"
        ${If} $3 == 1
            DeleteRegKey /ifempty HKLM "${UNINST_PARENT}"
        ${EndIf}
    ${Else}
        ReadRegDWORD $0 HKCU "${UNINST_KEY}" "DesktopShortcut"
        ReadRegDWORD $1 HKCU "${UNINST_KEY}" "MadeProgramsFolder"
        ReadRegStr $2 HKCU "${UNINST_KEY}" "HandbookShortcut"
        ReadRegDWORD $3 HKCU "${UNINST_KEY}" "MadeUninstallKey"
        DeleteRegKey HKCU "${UNINST_KEY}"
        ${If} $3 == 1
            DeleteRegKey /ifempty HKCU "${UNINST_PARENT}"
        ${EndIf}
        ${If} $1 == 1
            RMDir "$LOCALAPPDATA\Programs"
        ${EndIf}
    ${EndIf}
    ${If} $0 == 1
        Delete "$DESKTOP\${LINK_NAME}.lnk"
    ${EndIf}
    ${If} $2 != ""
        Delete "$SMPROGRAMS\$2"
    ${EndIf}

    ; The uninstaller runs as a copy of itself in a temporary folder, which it
    ; marks for removal at the next restart before it marks the copy; asking
    ; again now removes the folder too, once the copy is gone.
    ${If} $EXEDIR != $INSTDIR
        System::Call 'kernel32::MoveFileExW(w "$EXEDIR", p 0, i 4)'
    ${EndIf}
SectionEnd

; The uninstaller belongs to the installation whose entry names its folder.
Function un.onInit
    ReadRegStr $0 HKLM "${UNINST_KEY}" "InstallLocation"
    ${If} $0 == $INSTDIR
        StrCpy $AllUsers 1
        SetShellVarContext all
        ; Removing it for everyone needs the rights that installing it did.
        UserInfo::GetAccountType
        Pop $1
        ${If} $1 != "Admin"
        ${AndIf} $1 != "Power"
            StrCpy $1 ""
            IfSilent 0 +2
                StrCpy $1 "/S"
            ClearErrors
            ExecShell "runas" "$INSTDIR\${UNINSTALLER}" "$1"
            Quit
        ${EndIf}
    ${Else}
        StrCpy $AllUsers 0
        SetShellVarContext current
    ${EndIf}
FunctionEnd
