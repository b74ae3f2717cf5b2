<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>angles</name>
    <message>
        <source>Δείξε κάθετη και γωνίες</source>
        <translation>Show normal and angles</translation>
    </message>
    <message>
        <source>Όταν είναι επιλεγμένο, η εικόνα δείχνει την κάθετη στη διαχωριστική επιφάνεια και τις γωνίες πρόσπτωσης, διάθλασης και ανάκλασης</source>
        <translation>When checked, the picture shows the normal to the boundary and the angles of incidence, refraction and reflection</translation>
    </message>
    <message>
        <source>Λεζάντα του πλαισίου επιλογής</source>
        <translation>Caption of the check box</translation>
    </message>
    <message>
        <source>ΔΕΙΞΕ ΚΑΘΕΤΗ ΚΑΙ ΓΩΝΙΕΣ</source>
        <translation>SHOW NORMAL AND ANGLES</translation>
    </message>
</context>
<context>
    <name>description</name>
    <message>
        <source>Εικόνα των κυμάτων</source>
        <translation>Picture of the waves</translation>
    </message>
    <message>
        <source>Διάγραμμα ακτίνων: %1 προσπίπτουσες ακτίνες, %2 διαθλώμενες, %3 ανακλώμενες. Γωνία πρόσπτωσης %4</source>
        <translation>Ray diagram: %1 incident rays, %2 refracted, %3 reflected. Angle of incidence %4</translation>
    </message>
    <message>
        <source>, γωνία διάθλασης %1</source>
        <translation>, angle of refraction %1</translation>
    </message>
    <message>
        <source>Κίνηση κυμάτων: προσπίπτον κύμα με γωνία πρόσπτωσης %1</source>
        <translation>Wave animation: incident wave at an angle of incidence of %1</translation>
    </message>
    <message>
        <source>, διαθλώμενο κύμα με γωνία διάθλασης %1</source>
        <translation>, refracted wave at an angle of refraction of %1</translation>
    </message>
    <message>
        <source>, χωρίς διαθλώμενο κύμα</source>
        <translation>, no refracted wave</translation>
    </message>
    <message>
        <source>, ανακλώμενο κύμα</source>
        <translation>, reflected wave</translation>
    </message>
    <message>
        <source>, διαθλώμενο κύμα</source>
        <translation>, refracted wave</translation>
    </message>
</context>
<context>
    <name>fresnel</name>
    <message>
        <source>Δείξε πίνακα και γράφημα Fresnel</source>
        <translation>Show Fresnel table and graph</translation>
    </message>
    <message>
        <source>Όταν είναι επιλεγμένο, το παράθυρο FRESNEL δείχνει τους συντελεστές Fresnel των δύο πολώσεων και τις καμπύλες τους</source>
        <translation>When checked, the FRESNEL window shows the Fresnel coefficients of both polarisations and their curves</translation>
    </message>
    <message>
        <source>Λεζάντα του πλαισίου επιλογής</source>
        <translation>Caption of the check box</translation>
    </message>
    <message>
        <source>ΔΕΙΞΕ ΠΙΝΑΚΑ ΚΑΙ ΓΡΑΦΗΜΑ FRESNEL</source>
        <translation>SHOW FRESNEL TABLE AND GRAPH</translation>
    </message>
    <message>
        <source>Πίνακας και γράφημα των συντελεστών Fresnel για τις δύο πολώσεις</source>
        <translation>Table and graph of the Fresnel coefficients for both polarisations</translation>
    </message>
    <message>
        <source>Πίνακας Fresnel</source>
        <translation>Fresnel table</translation>
    </message>
    <message>
        <source>Συντελεστές πλάτους, ποσοστά ισχύος και φάση της ανάκλασης</source>
        <translation>Amplitude coefficients, power percentages and the phase of reflection</translation>
    </message>
    <message>
        <source>Γράφημα Fresnel</source>
        <translation>Fresnel graph</translation>
    </message>
    <message>
        <source>Οι συντελεστές ως προς τη γωνία πρόσπτωσης· το μενού του το αντιγράφει και το αποθηκεύει</source>
        <translation>The coefficients against the angle of incidence; its menu copies and saves it</translation>
    </message>
    <message>
        <source>ΓΡΑΦΗΜΑ:</source>
        <translation>GRAPH:</translation>
    </message>
    <message>
        <source>Τι δείχνει το γράφημα</source>
        <translation>What the graph shows</translation>
    </message>
    <message>
        <source>φάση ανάκλασης (°)</source>
        <translation>reflection phase (°)</translation>
    </message>
    <message>
        <source>Λόγος n2/n1</source>
        <translation>Ratio n2/n1</translation>
    </message>
    <message>
        <source>Ο λόγος των δεικτών διάθλασης</source>
        <translation>The ratio of the refractive indices</translation>
    </message>
    <message>
        <source>Γωνία πρόσπτωσης</source>
        <translation>Angle of incidence</translation>
    </message>
    <message>
        <source>Η γωνία πρόσπτωσης του πίνακα</source>
        <translation>The table&apos;s angle of incidence</translation>
    </message>
    <message>
        <source>Γωνία διάθλασης</source>
        <translation>Angle of refraction</translation>
    </message>
    <message>
        <source>Η γωνία διάθλασης, αν υπάρχει</source>
        <translation>The angle of refraction, if there is one</translation>
    </message>
    <message>
        <source>Γωνία Brewster</source>
        <translation>Brewster&apos;s angle</translation>
    </message>
    <message>
        <source>Όπου το rp μηδενίζεται</source>
        <translation>Where rp is zero</translation>
    </message>
    <message>
        <source>Κρίσιμη γωνία</source>
        <translation>Critical angle</translation>
    </message>
    <message>
        <source>Η κρίσιμη γωνία, όταν το κάτω μέσο είναι αραιότερο</source>
        <translation>The critical angle, when the lower medium is the less dense</translation>
    </message>
    <message>
        <source>ολική ανάκλαση</source>
        <translation>total reflection</translation>
    </message>
    <message>
        <source>απόλωτο</source>
        <translation>unpolarised</translation>
    </message>
    <message>
        <source>γωνία πρόσπτωσης θ₁ (°)</source>
        <translation>angle of incidence θ₁ (°)</translation>
    </message>
    <message>
        <source>ΠΛΑΤΟΣ</source>
        <translation>AMPLITUDE</translation>
    </message>
    <message>
        <source>ΕΝΕΡΓΕΙΑ</source>
        <translation>ENERGY</translation>
    </message>
    <message>
        <source>ΦΑΣΗ</source>
        <translation>PHASE</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>ΒΟΗΘΕΙΑ</source>
        <translation>HELP</translation>
    </message>
    <message>
        <source>Βοήθεια</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Οδηγός χρήσης του προγράμματος</source>
        <translation>The program&apos;s user guide</translation>
    </message>
    <message>
        <source>ΟΔΗΓΟΣ ΧΡΗΣΗΣ</source>
        <translation>USER GUIDE</translation>
    </message>
</context>
<context>
    <name>huygens</name>
    <message>
        <source>Δείξε την αρχή του Huygens</source>
        <translation>Show Huygens&apos; principle</translation>
    </message>
    <message>
        <source>Όταν είναι επιλεγμένο, η εικόνα δείχνει την κατασκευή του Huygens: τα κυματίδια από τα σημεία της διαχωριστικής επιφάνειας και το νέο μέτωπο</source>
        <translation>When checked, the picture shows Huygens&apos; construction: the wavelets from the points of the boundary and the new front</translation>
    </message>
    <message>
        <source>Λεζάντα του πλαισίου επιλογής</source>
        <translation>Caption of the check box</translation>
    </message>
    <message>
        <source>Ταχύτητες και μήκη κύματος</source>
        <translation>Speeds and wavelengths</translation>
    </message>
    <message>
        <source>Ο λόγος των ταχυτήτων και των μηκών κύματος στα δύο μέσα</source>
        <translation>The ratio of the speeds and of the wavelengths in the two media</translation>
    </message>
    <message>
        <source>Ένα βήμα</source>
        <translation>One step</translation>
    </message>
    <message>
        <source>Όταν η κίνηση είναι σταματημένη, την προχωρά ένα βήμα (πλήκτρο τελεία)</source>
        <translation>When the animation is stopped, moves it on one step (the period key)</translation>
    </message>
    <message>
        <source>ΔΕΙΞΕ ΤΗΝ ΑΡΧΗ ΤΟΥ HUYGENS</source>
        <translation>SHOW HUYGENS&apos; PRINCIPLE</translation>
    </message>
    <message>
        <source>ΕΝΑ ΒΗΜΑ</source>
        <translation>ONE STEP</translation>
    </message>
    <message>
        <source>Καμία εφαπτομένη από το B′: το κυματίδιο του A φτάνει πέρα από το B′. Δεν υπάρχει διαθλώμενο κύμα, μόνο ανακλώμενο.</source>
        <translation>No tangent from B′: A&apos;s wavelet reaches beyond B′. There is no refracted wave, only a reflected one.</translation>
    </message>
    <message>
        <source>Κατασκευή του Huygens: το μέτωπο AB φτάνει στη διαχωριστική επιφάνεια από το A ως το B′, %1· κάθε σημείο της γίνεται πηγή κυματιδίου, με ακτίνα v₁·t στο πάνω μέσο και v₂·t στο κάτω, v₂/v₁ = %2</source>
        <translation>Huygens&apos; construction: the front AB reaches the boundary from A to B′, %1; each point of it becomes the source of a wavelet, of radius v₁·t in the upper medium and v₂·t in the lower, v₂/v₁ = %2</translation>
    </message>
    <message>
        <source>. Το διαθλώμενο μέτωπο A′B′ εφάπτεται στα κυματίδια, %1.</source>
        <translation>. The refracted front A′B′ touches the wavelets, %1.</translation>
    </message>
    <message>
        <source>. Το κυματίδιο του A φτάνει πέρα από το B′: καμία εφαπτομένη, δεν υπάρχει διαθλώμενο κύμα, μόνο ανακλώμενο.</source>
        <translation>. A&apos;s wavelet reaches beyond B′: no tangent, there is no refracted wave, only a reflected one.</translation>
    </message>
    <message>
        <source>. Το διαθλώμενο μέτωπο A′B′ εφάπτεται στα κυματίδια.</source>
        <translation>. The refracted front A′B′ touches the wavelets.</translation>
    </message>
</context>
<context>
    <name>lab</name>
    <message>
        <source>Δείξε το εργαστήριο</source>
        <translation>Show the lab</translation>
    </message>
    <message>
        <source>Όταν είναι επιλεγμένο, το παράθυρο ΕΡΓΑΣΤΗΡΙΟ καταγράφει δοκιμές και μετρά το λόγο n2/n1 από την κλίση του sin θ₁ ως προς το sin θ₂</source>
        <translation>When checked, the LAB window records trials and measures the ratio n2/n1 from the slope of sin θ₁ against sin θ₂</translation>
    </message>
    <message>
        <source>Λεζάντα του πλαισίου επιλογής</source>
        <translation>Caption of the check box</translation>
    </message>
    <message>
        <source>ΔΕΙΞΕ ΤΟ ΕΡΓΑΣΤΗΡΙΟ</source>
        <translation>SHOW THE LAB</translation>
    </message>
    <message>
        <source>ΕΡΓΑΣΤΗΡΙΟ</source>
        <translation>LAB</translation>
    </message>
    <message>
        <source>Εργαστήριο</source>
        <translation>Lab</translation>
    </message>
    <message>
        <source>Οι δοκιμές των μαθητών, το γράφημά τους και ο λόγος n2/n1 που μετρούν</source>
        <translation>The pupils&apos; trials, their graph and the ratio n2/n1 they measure</translation>
    </message>
    <message>
        <source>Μετρημένος λόγος</source>
        <translation>Measured ratio</translation>
    </message>
    <message>
        <source>Ο λόγος n2/n1 από την κλίση της ευθείας</source>
        <translation>The ratio n2/n1 from the slope of the line</translation>
    </message>
    <message>
        <source>Πίνακας δοκιμών</source>
        <translation>Table of trials</translation>
    </message>
    <message>
        <source>Μία γραμμή για κάθε δοκιμή· επιλέξτε μία για να τη διαγράψετε</source>
        <translation>One row for each trial; choose one to delete it</translation>
    </message>
    <message>
        <source>Γράφημα sin θ₁ ως προς sin θ₂</source>
        <translation>Graph of sin θ₁ against sin θ₂</translation>
    </message>
    <message>
        <source>Οι δοκιμές ως σημεία και η ευθεία ελαχίστων τετραγώνων από την αρχή των αξόνων</source>
        <translation>The trials as points and the least-squares line through the origin</translation>
    </message>
    <message>
        <source>Καταγραφή</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Καταγράφει τη δοκιμή που δείχνει τώρα το πρόγραμμα (πλήκτρο F9)</source>
        <translation>Records the trial the program shows now (key F9)</translation>
    </message>
    <message>
        <source>ΚΑΤΑΓΡΑΦΗ</source>
        <translation>RECORD</translation>
    </message>
    <message>
        <source>Διαγραφή γραμμής</source>
        <translation>Delete row</translation>
    </message>
    <message>
        <source>Διαγράφει τη δοκιμή που επιλέξατε στον πίνακα</source>
        <translation>Deletes the trial chosen in the table</translation>
    </message>
    <message>
        <source>ΔΙΑΓΡΑΦΗ ΓΡΑΜΜΗΣ</source>
        <translation>DELETE ROW</translation>
    </message>
    <message>
        <source>Καθαρισμός</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Διαγράφει όλες τις δοκιμές</source>
        <translation>Deletes every trial</translation>
    </message>
    <message>
        <source>ΚΑΘΑΡΙΣΜΟΣ</source>
        <translation>CLEAR</translation>
    </message>
    <message>
        <source>Αντιγραφή πίνακα</source>
        <translation>Copy table</translation>
    </message>
    <message>
        <source>Αντιγράφει τον πίνακα ώστε να επικολληθεί σε υπολογιστικό φύλλο ως αριθμοί</source>
        <translation>Copies the table to be pasted into a spreadsheet as numbers</translation>
    </message>
    <message>
        <source>ΑΝΤΙΓΡΑΦΗ ΠΙΝΑΚΑ</source>
        <translation>COPY TABLE</translation>
    </message>
    <message>
        <source>Αποθήκευση CSV</source>
        <translation>Save CSV</translation>
    </message>
    <message>
        <source>Αποθηκεύει τον πίνακα σε αρχείο CSV</source>
        <translation>Saves the table in a CSV file</translation>
    </message>
    <message>
        <source>ΑΠΟΘΗΚΕΥΣΗ CSV…</source>
        <translation>SAVE CSV…</translation>
    </message>
    <message>
        <source>Εκτύπωση πίνακα</source>
        <translation>Print table</translation>
    </message>
    <message>
        <source>Τυπώνει την εικόνα με τον πίνακα και το γράφημα</source>
        <translation>Prints the picture with the table and the graph</translation>
    </message>
    <message>
        <source>ΕΚΤΥΠΩΣΗ ΠΙΝΑΚΑ…</source>
        <translation>PRINT TABLE…</translation>
    </message>
    <message>
        <source>δοκιμή</source>
        <translation>trial</translation>
    </message>
    <message>
        <source>Νόμος του Snell: sin θ₁ ως προς sin θ₂</source>
        <translation>Snell&apos;s law: sin θ₁ against sin θ₂</translation>
    </message>
    <message>
        <source>δοκιμές</source>
        <translation>trials</translation>
    </message>
    <message>
        <source>ευθεία: κλίση %1</source>
        <translation>line: slope %1</translation>
    </message>
    <message>
        <source>n₂/n₁ από την κλίση = %1 (δοκιμές στην ευθεία: %2)</source>
        <translation>n₂/n₁ from the slope = %1 (trials on the line: %2)</translation>
    </message>
    <message>
        <source>n₂/n₁ από την κλίση: καμία δοκιμή με διάθλαση ακόμη</source>
        <translation>n₂/n₁ from the slope: no trial with refraction yet</translation>
    </message>
    <message>
        <source>πραγματικό n₂/n₁ = %1</source>
        <translation>true n₂/n₁ = %1</translation>
    </message>
</context>
<context>
    <name>language</name>
    <message>
        <source>Ελληνικά</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Η γλώσσα των παραθύρων του προγράμματος</source>
        <translation>The language of the program&apos;s windows</translation>
    </message>
</context>
<context>
    <name>media</name>
    <message>
        <source>Υλικά</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Λεζάντα της λίστας των υλικών</source>
        <translation>Caption of the list of media</translation>
    </message>
    <message>
        <source>Υλικά, πάνω → κάτω</source>
        <translation>Media, upper → lower</translation>
    </message>
    <message>
        <source>Ζεύγη συνηθισμένων υλικών· η επιλογή ρυθμίζει το λόγο n2/n1</source>
        <translation>Pairs of common media; the choice sets the ratio n2/n1</translation>
    </message>
    <message>
        <source>Δείκτες διάθλασης</source>
        <translation>Refractive indices</translation>
    </message>
    <message>
        <source>Οι δείκτες διάθλασης των υλικών της λίστας</source>
        <translation>The refractive indices of the media in the list</translation>
    </message>
    <message>
        <source>Αντιστροφή μέσων</source>
        <translation>Swap media</translation>
    </message>
    <message>
        <source>Ανταλλάσσει το πάνω και το κάτω μέσο: ο λόγος n2/n1 γίνεται 1/(n2/n1)</source>
        <translation>Swaps the upper and the lower medium: the ratio n2/n1 becomes 1/(n2/n1)</translation>
    </message>
    <message>
        <source>ΥΛΙΚΑ</source>
        <translation>MEDIA</translation>
    </message>
    <message>
        <source>Δείκτες διάθλασης: </source>
        <translation>Refractive indices: </translation>
    </message>
    <message>
        <source>ΑΝΤΙΣΤΡΟΦΗ ΜΕΣΩΝ</source>
        <translation>SWAP MEDIA</translation>
    </message>
    <message>
        <source>Επόμενο ζεύγος υλικών</source>
        <translation>Next pair of media</translation>
    </message>
    <message>
        <source>Διαλέγει το επόμενο ζεύγος της λίστας των υλικών</source>
        <translation>Chooses the next pair of the list of media</translation>
    </message>
</context>
<context>
    <name>mystery</name>
    <message>
        <source>Λεζάντα του πλαισίου επιλογής</source>
        <translation>Caption of the check box</translation>
    </message>
    <message>
        <source>Μυστήριο μέσο</source>
        <translation>Mystery medium</translation>
    </message>
    <message>
        <source>Όταν είναι επιλεγμένο, ο λόγος n2/n1, η μπάρα του, η κρίσιμη γωνία και τα υλικά κρύβονται: οι μαθητές βρίσκουν το λόγο από τις μετρήσεις τους</source>
        <translation>When checked, the ratio n2/n1, its bar, the critical angle and the media are hidden: the pupils find the ratio from their measurements</translation>
    </message>
    <message>
        <source>ΜΥΣΤΗΡΙΟ ΚΑΤΩ ΜΕΣΟ</source>
        <translation>MYSTERY LOWER MEDIUM</translation>
    </message>
    <message>
        <source>Ένα τυχαίο κάτω μέσο, που μένει κρυφό ως την αποκάλυψη</source>
        <translation>A random lower medium, hidden until it is revealed</translation>
    </message>
    <message>
        <source>ΤΥΧΑΙΟ ΜΕΣΟ</source>
        <translation>RANDOM MEDIUM</translation>
    </message>
    <message>
        <source>Αποκάλυψη</source>
        <translation>Reveal</translation>
    </message>
    <message>
        <source>Δείχνει ξανά το λόγο n2/n1, την κρίσιμη γωνία και τα υλικά</source>
        <translation>Shows the ratio n2/n1, the critical angle and the media again</translation>
    </message>
    <message>
        <source>ΑΠΟΚΑΛΥΨΗ</source>
        <translation>REVEAL</translation>
    </message>
    <message>
        <source>Πρώτα πρόβλεψη</source>
        <translation>Predict first</translation>
    </message>
    <message>
        <source>Όταν είναι επιλεγμένο, η διαθλώμενη ακτίνα και η γωνία θ₂ κρύβονται ώσπου να γραφτεί μια πρόβλεψη για τη θ₂</source>
        <translation>When checked, the refracted ray and the angle θ₂ stay hidden until a prediction of θ₂ is typed</translation>
    </message>
    <message>
        <source>ΠΡΩΤΑ ΠΡΟΒΛΕΨΗ, ΜΕΤΑ ΜΕΤΡΗΣΗ</source>
        <translation>PREDICT FIRST, THEN MEASURE</translation>
    </message>
    <message>
        <source>Πρόβλεψη για τη θ₂</source>
        <translation>Prediction of θ₂</translation>
    </message>
    <message>
        <source>Λεζάντα του πεδίου της πρόβλεψης</source>
        <translation>Caption of the prediction&apos;s field</translation>
    </message>
    <message>
        <source>ΠΡΟΒΛΕΨΗ θ₂ (°):</source>
        <translation>PREDICTED θ₂ (°):</translation>
    </message>
    <message>
        <source>Γράψτε τη γωνία διάθλασης που προβλέπετε, σε μοίρες, και πατήστε Enter</source>
        <translation>Type the angle of refraction you predict, in degrees, and press Enter</translation>
    </message>
    <message>
        <source>Πρόβλεψη και μέτρηση</source>
        <translation>Prediction and measurement</translation>
    </message>
    <message>
        <source>Η πρόβλεψη, η γωνία διάθλασης του προγράμματος και η διαφορά τους</source>
        <translation>The prediction, the program&apos;s angle of refraction and their difference</translation>
    </message>
    <message>
        <source>Γράψτε τη γωνία διάθλασης σε μοίρες, από 0 έως 90.</source>
        <translation>Type the angle of refraction in degrees, from 0 to 90.</translation>
    </message>
    <message>
        <source>πρόβλεψη %1 · μέτρηση: ολική ανάκλαση, καμία διαθλώμενη ακτίνα</source>
        <translation>prediction %1 · measurement: total reflection, no refracted ray</translation>
    </message>
    <message>
        <source>πρόβλεψη %1 · μέτρηση %2 · διαφορά %3</source>
        <translation>prediction %1 · measurement %2 · difference %3</translation>
    </message>
    <message>
        <source>Τυχαίο μέσο</source>
        <translation>Random medium</translation>
    </message>
</context>
<context>
    <name>optics</name>
    <message>
        <source>αέρας</source>
        <translation>air</translation>
    </message>
    <message>
        <source>νερό</source>
        <translation>water</translation>
    </message>
    <message>
        <source>γυαλί</source>
        <translation>glass</translation>
    </message>
    <message>
        <source>διαμάντι</source>
        <translation>diamond</translation>
    </message>
</context>
<context>
    <name>options</name>
    <message>
        <source>Λεζάντα του πλαισίου επιλογής</source>
        <translation>Caption of the check box</translation>
    </message>
    <message>
        <source>Ολική ανάκλαση σε κάθε γωνία</source>
        <translation>Total reflection at any angle</translation>
    </message>
    <message>
        <source>Όταν είναι επιλεγμένο, η γωνία πρόσπτωσης μένει όπου την ορίζετε, και πέρα από την κρίσιμη γωνία, όπου όλο το κύμα ανακλάται</source>
        <translation>When checked, the angle of incidence stays where you set it, beyond the critical angle too, where the whole wave is reflected</translation>
    </message>
    <message>
        <source>ΟΛΙΚΗ ΑΝΑΚΛΑΣΗ ΣΕ ΚΑΘΕ ΓΩΝΙΑ</source>
        <translation>TOTAL REFLECTION AT ANY ANGLE</translation>
    </message>
    <message>
        <source>Ποσοστά της ενέργειας</source>
        <translation>Percentages of the energy</translation>
    </message>
    <message>
        <source>Όταν είναι επιλεγμένο, οι ενδείξεις και οι ακτίνες δείχνουν πόση από την ενέργεια του απόλωτου φωτός ανακλάται και πόση διαθλάται</source>
        <translation>When checked, the read-outs and the rays show how much of the energy of unpolarised light is reflected and how much refracted</translation>
    </message>
    <message>
        <source>ΠΟΣΟΣΤΑ ΤΗΣ ΕΝΕΡΓΕΙΑΣ</source>
        <translation>PERCENTAGES OF THE ENERGY</translation>
    </message>
    <message>
        <source>Κύματα χωρίς τέλος</source>
        <translation>Waves without end</translation>
    </message>
    <message>
        <source>Όταν είναι επιλεγμένο, τα κύματα έρχονται χωρίς τέλος και τα δύο μέσα μένουν όπως είναι</source>
        <translation>When checked, the waves keep coming and both media stay as they are</translation>
    </message>
    <message>
        <source>ΚΥΜΑΤΑ ΧΩΡΙΣ ΤΕΛΟΣ</source>
        <translation>WAVES WITHOUT END</translation>
    </message>
</context>
<context>
    <name>pace</name>
    <message>
        <source>Ταχύτητα</source>
        <translation>Pace</translation>
    </message>
    <message>
        <source>Λεζάντα της μπάρας της ταχύτητας</source>
        <translation>Caption of the pace bar</translation>
    </message>
    <message>
        <source>Ταχύτητα της κίνησης</source>
        <translation>Pace of the animation</translation>
    </message>
    <message>
        <source>Ρυθμίζει πόσο συχνά προχωρά η κίνηση, από ένα βήμα το δευτερόλεπτο έως την κανονική ταχύτητα</source>
        <translation>Sets how often the animation moves on, from one step a second to the normal pace</translation>
    </message>
    <message>
        <source>ΤΑΧΥΤΗΤΑ</source>
        <translation>PACE</translation>
    </message>
</context>
<context>
    <name>pictures</name>
    <message>
        <source>ΑΝΤΙΓΡΑΦΗ</source>
        <translation>COPY</translation>
    </message>
    <message>
        <source>ΑΠΟΘΗΚΕΥΣΗ ΕΙΚΟΝΑΣ…</source>
        <translation>SAVE PICTURE…</translation>
    </message>
    <message>
        <source>ΕΚΤΥΠΩΣΗ…</source>
        <translation>PRINT…</translation>
    </message>
</context>
<context>
    <name>projector</name>
    <message>
        <source>ΟΛΗ Η ΟΘΟΝΗ</source>
        <translation>FULL SCREEN</translation>
    </message>
    <message>
        <source>ΓΩΝΙΑ ΠΡΟΣΠΤΩΣΗΣ %1°</source>
        <translation>ANGLE OF INCIDENCE %1°</translation>
    </message>
    <message>
        <source>ΑΝΑΚΛΩΜΕΝΗ ΕΝΕΡΓΕΙΑ %1 %</source>
        <translation>REFLECTED ENERGY %1 %</translation>
    </message>
    <message>
        <source>ΑΝΑΚΛΩΜΕΝΟ %1 %</source>
        <translation>REFLECTED %1 %</translation>
    </message>
    <message>
        <source>ΔΙΑΘΛΩΜΕΝΗ ΕΝΕΡΓΕΙΑ %1 %</source>
        <translation>REFRACTED ENERGY %1 %</translation>
    </message>
    <message>
        <source>ΔΙΑΘΛΩΜΕΝΟ %1 %</source>
        <translation>REFRACTED %1 %</translation>
    </message>
    <message>
        <source>ΚΡΙΣΙΜΗ ΓΩΝΙΑ %1°</source>
        <translation>CRITICAL ANGLE %1°</translation>
    </message>
    <message>
        <source>Μικρότερη ή μεγαλύτερη γωνία</source>
        <translation>Smaller or larger angle</translation>
    </message>
    <message>
        <source>Μικρότερος ή μεγαλύτερος λόγος n2/n1</source>
        <translation>Smaller or larger n2/n1</translation>
    </message>
    <message>
        <source>Πίσω στο παράθυρο</source>
        <translation>Back to the window</translation>
    </message>
    <message>
        <source>Δείξε ή κρύψε τα πλήκτρα</source>
        <translation>Show or hide the keys</translation>
    </message>
</context>
<context>
    <name>share</name>
    <message>
        <source>Ρύθμιση του μαθήματος</source>
        <translation>Set-up of the lesson</translation>
    </message>
    <message>
        <source>Λεζάντα του πεδίου της ρύθμισης</source>
        <translation>Caption of the set-up&apos;s field</translation>
    </message>
    <message>
        <source>ΡΥΘΜΙΣΗ:</source>
        <translation>SET-UP:</translation>
    </message>
    <message>
        <source>Όλη η ρύθμιση του μαθήματος σε μία γραμμή: επικολλήστε μία, ή έναν σύνδεσμο, και πατήστε Enter</source>
        <translation>The lesson&apos;s whole set-up in one line: paste one, or a link, and press Enter</translation>
    </message>
    <message>
        <source>Μήνυμα της ρύθμισης</source>
        <translation>Set-up message</translation>
    </message>
    <message>
        <source>Γιατί δεν έγινε δεκτή η ρύθμιση</source>
        <translation>Why the set-up was refused</translation>
    </message>
    <message>
        <source>Αντιγραφή συνδέσμου</source>
        <translation>Copy link</translation>
    </message>
    <message>
        <source>Αντιγράφει το σύνδεσμο που ανοίγει το ίδιο μάθημα</source>
        <translation>Copies the link that opens the same lesson</translation>
    </message>
    <message>
        <source>ΑΝΤΙΓΡΑΦΗ ΣΥΝΔΕΣΜΟΥ</source>
        <translation>COPY LINK</translation>
    </message>
    <message>
        <source>Δείχνει έναν κωδικό QR του συνδέσμου, για την οθόνη της τάξης</source>
        <translation>Shows a QR code of the link, for the class&apos;s screen</translation>
    </message>
    <message>
        <source>ΚΩΔΙΚΑΣ QR</source>
        <translation>QR CODE</translation>
    </message>
    <message>
        <source>Κωδικός QR του μαθήματος</source>
        <translation>QR code of the lesson</translation>
    </message>
    <message>
        <source>Ο σύνδεσμος του μαθήματος ως κωδικός QR</source>
        <translation>The lesson&apos;s link as a QR code</translation>
    </message>
    <message>
        <source>Η ρύθμιση δεν έγινε δεκτή: %1</source>
        <translation>The set-up was refused: %1</translation>
    </message>
    <message>
        <source>Κώδικας QR</source>
        <translation>QR code</translation>
    </message>
</context>
<context>
    <name>toolkit</name>
    <message>
        <source>Η εικόνα δεν αποθηκεύτηκε στο %1: %2.
Αν υπήρχε ήδη αρχείο με αυτό το όνομα, έμεινε όπως ήταν.</source>
        <translation>The picture was not saved to %1: %2.
Any file that already had this name is as it was.</translation>
    </message>
    <message>
        <source>ΑΠΟΘΗΚΕΥΣΗ ΕΙΚΟΝΑΣ</source>
        <translation>SAVE PICTURE</translation>
    </message>
    <message>
        <source>Εικόνα PNG (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>Εικόνα JPEG (*.jpg *.jpeg)</source>
        <translation>JPEG picture (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Σχέδιο SVG (*.svg)</source>
        <translation>SVG drawing (*.svg)</translation>
    </message>
    <message>
        <source>Ημερομηνία: </source>
        <translation>Date: </translation>
    </message>
    <message>
        <source>Το PDF δεν γράφτηκε στο %1: %2.
Αν υπήρχε ήδη αρχείο με αυτό το όνομα, έμεινε όπως ήταν.</source>
        <translation>The PDF was not written to %1: %2.
Any file that already had this name is as it was.</translation>
    </message>
    <message>
        <source>Η εκτύπωση δεν έγινε: %1.</source>
        <translation>Nothing was printed: %1.</translation>
    </message>
    <message>
        <source>το όνομα πρέπει να τελειώνει σε .png, .jpg ή .svg</source>
        <translation>the name must end in .png, .jpg or .svg</translation>
    </message>
    <message>
        <source>ο εκτυπωτής δεν μπόρεσε να ξεκινήσει</source>
        <translation>the printer could not start</translation>
    </message>
    <message>
        <source>ο φάκελος %1 δεν υπάρχει</source>
        <translation>the folder %1 does not exist</translation>
    </message>
    <message>
        <source>υπάρχει ήδη φάκελος με αυτό το όνομα</source>
        <translation>there is already a folder with this name</translation>
    </message>
    <message>
        <source>δεν επιτρέπεται η εγγραφή εκεί</source>
        <translation>writing there is not allowed</translation>
    </message>
    <message>
        <source>δεν υπάρχει αρκετός ελεύθερος χώρος στο δίσκο</source>
        <translation>there is not enough free space on the disk</translation>
    </message>
    <message>
        <source>σφάλμα κατά την εγγραφή (%1)</source>
        <translation>error while writing (%1)</translation>
    </message>
    <message>
        <source>το περιεχόμενο του αρχείου δεν μπόρεσε να φτιαχτεί</source>
        <translation>the file&apos;s contents could not be made</translation>
    </message>
    <message>
        <source>Αντιγραφή</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Αποθήκευση ως SVG…</source>
        <translation>Save as SVG…</translation>
    </message>
    <message>
        <source>Αποθήκευση ως PNG…</source>
        <translation>Save as PNG…</translation>
    </message>
    <message>
        <source>Το γράφημα δεν αποθηκεύτηκε στο %1: %2.
Αν υπήρχε ήδη αρχείο με αυτό το όνομα, έμεινε όπως ήταν.</source>
        <translation>The graph was not saved to %1: %2.
Any file that already had this name is as it was.</translation>
    </message>
    <message>
        <source>Αποθήκευση του γραφήματος ως SVG</source>
        <translation>Save the graph as SVG</translation>
    </message>
    <message>
        <source>Αποθήκευση του γραφήματος ως PNG</source>
        <translation>Save the graph as PNG</translation>
    </message>
    <message>
        <source>ΑΠΟΘΗΚΕΥΣΗ ΑΡΧΕΙΟΥ</source>
        <translation>SAVE FILE</translation>
    </message>
    <message>
        <source>Το αρχείο δεν αποθηκεύτηκε στο %1: %2.
Αν υπήρχε ήδη αρχείο με αυτό το όνομα, έμεινε όπως ήταν.</source>
        <translation>The file was not saved to %1: %2.
Any file that already had this name is as it was.</translation>
    </message>
</context>
<context>
    <name>wavebend</name>
    <message>
        <source>ΣΥΜΠΕΡΙΦΟΡΑ ΤΩΝ ΚΥΜΑΤΩΝ</source>
        <translation>BEHAVIOUR OF WAVES</translation>
    </message>
    <message>
        <source>ΑΝΑΚΛΑΣΗ ΚΑΙ ΔΙΑΘΛΑΣΗ</source>
        <translation>REFLECTION AND REFRACTION</translation>
    </message>
    <message>
        <source>n2 ΤΟΥ ΚΑΤΩ ΠΡΟΣ n1 ΤΟΥ ΠΑΝΩ: n2/n1 = </source>
        <translation>n2 OF THE LOWER TO n1 OF THE UPPER: n2/n1 = </translation>
    </message>
    <message>
        <source>Παράθυρο σχεδίασης των κυμάτων και των ακτίνων</source>
        <translation>Window where the waves and the rays are drawn</translation>
    </message>
    <message>
        <source>Κάτω μέσο</source>
        <translation>Lower medium</translation>
    </message>
    <message>
        <source>Το δεύτερο μέσο</source>
        <translation>The second medium</translation>
    </message>
    <message>
        <source>Σταμάτα</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Σταματά την κίνηση των κυμάτων</source>
        <translation>Stops the motion of the waves</translation>
    </message>
    <message>
        <source>Κύματα</source>
        <translation>Waves</translation>
    </message>
    <message>
        <source>Καθαρίζει την εικόνα και ξεκινά τα κύματα από την αρχή</source>
        <translation>Clears the picture and starts the waves from the beginning</translation>
    </message>
    <message>
        <source>Ακτίνα</source>
        <translation>Ray</translation>
    </message>
    <message>
        <source>Σταματά τα κύματα και σχεδιάζει το διάγραμμα των ακτίνων</source>
        <translation>Stops the waves and draws the ray diagram</translation>
    </message>
    <message>
        <source>Τέλος</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Τερματίζει το πρόγραμμα</source>
        <translation>Ends the program</translation>
    </message>
    <message>
        <source>Ρυθμίσεις και ενδείξεις της προσομοίωσης</source>
        <translation>Settings and read-outs of the simulation</translation>
    </message>
    <message>
        <source>Δείξε ανακλώμενο κύμα</source>
        <translation>Show reflected wave</translation>
    </message>
    <message>
        <source>Όταν είναι επιλεγμένο, η κίνηση δείχνει και το ανακλώμενο κύμα</source>
        <translation>When checked, the animation shows the reflected wave too</translation>
    </message>
    <message>
        <source>Λεζάντα του πλαισίου επιλογής</source>
        <translation>Caption of the check box</translation>
    </message>
    <message>
        <source>Γωνία πρόσπτωσης</source>
        <translation>Angle of incidence</translation>
    </message>
    <message>
        <source>Ρυθμίζει τη γωνία πρόσπτωσης σε μοίρες, από 1 έως 90</source>
        <translation>Sets the angle of incidence in degrees, from 1 to 90</translation>
    </message>
    <message>
        <source>Γωνία πρόσπτωσης σε χρήση</source>
        <translation>Angle of incidence in use</translation>
    </message>
    <message>
        <source>Δείχνει τη γωνία πρόσπτωσης σε μοίρες</source>
        <translation>Shows the angle of incidence in degrees</translation>
    </message>
    <message>
        <source>Κρίσιμη γωνία</source>
        <translation>Critical angle</translation>
    </message>
    <message>
        <source>Δείχνει την κρίσιμη γωνία ολικής ανάκλασης, όταν το κάτω μέσο είναι το αραιότερο</source>
        <translation>Shows the critical angle of total reflection, when the lower medium is the optically less dense one</translation>
    </message>
    <message>
        <source>Ανακλώμενο ποσοστό</source>
        <translation>Reflected percentage</translation>
    </message>
    <message>
        <source>Δείχνει το ποσοστό του πλάτους που ανακλάται</source>
        <translation>Shows the percentage of the amplitude that is reflected</translation>
    </message>
    <message>
        <source>Διαθλώμενο ποσοστό</source>
        <translation>Refracted percentage</translation>
    </message>
    <message>
        <source>Δείχνει το ποσοστό του πλάτους που διαθλάται</source>
        <translation>Shows the percentage of the amplitude that is refracted</translation>
    </message>
    <message>
        <source>Λόγος δεικτών διάθλασης n2/n1</source>
        <translation>Ratio of refractive indices n2/n1</translation>
    </message>
    <message>
        <source>Ρυθμίζει το λόγο n2/n1 του κάτω προς το πάνω μέσο, από 0,50 έως 3,00</source>
        <translation>Sets the ratio n2/n1 of the lower to the upper medium, from 0.50 to 3.00</translation>
    </message>
    <message>
        <source>Λόγος n2/n1</source>
        <translation>Ratio n2/n1</translation>
    </message>
    <message>
        <source>Δείχνει το λόγο των δεικτών διάθλασης n2/n1</source>
        <translation>Shows the ratio of the refractive indices n2/n1</translation>
    </message>
    <message>
        <source>ΣΤΑΜΑΤΑ</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>ΚΥΜΑΤΑ</source>
        <translation>WAVES</translation>
    </message>
    <message>
        <source>ΑΚΤΙΝΑ</source>
        <translation>RAY</translation>
    </message>
    <message>
        <source>ΤΕΛΟΣ</source>
        <translation>END</translation>
    </message>
    <message>
        <source>Incidence Angle = </source>
        <translation>Incidence Angle = </translation>
    </message>
    <message>
        <source>REFLECTED WAVE</source>
        <translation>REFLECTED WAVE</translation>
    </message>
    <message>
        <source>ΔΕΙΞΕ ΑΝΑΚΛΩΜΕΝΟ ΚΥΜΑ</source>
        <translation>SHOW REFLECTED WAVE</translation>
    </message>
    <message>
        <source>Critical Angle=</source>
        <translation>Critical Angle=</translation>
    </message>
    <message>
        <source>Reflected= </source>
        <translation>Reflected= </translation>
    </message>
    <message>
        <source>Refracted= </source>
        <translation>Refracted= </translation>
    </message>
    <message>
        <source>Reflected energy % = </source>
        <translation>Reflected energy % = </translation>
    </message>
    <message>
        <source>Refracted energy % = </source>
        <translation>Refracted energy % = </translation>
    </message>
    <message>
        <source>ΚΡΙΣΙΜΗ ΓΩΝΙΑ= </source>
        <translation>CRITICAL ANGLE= </translation>
    </message>
    <message>
        <source>Incidence Angle= </source>
        <translation>Incidence Angle= </translation>
    </message>
    <message>
        <source>ΑΝΑΚΛΩΜΕΝΟ = </source>
        <translation>REFLECTED = </translation>
    </message>
    <message>
        <source>ΔΙΑΘΛΩΜΕΝΟ = </source>
        <translation>REFRACTED = </translation>
    </message>
    <message>
        <source>ΑΝΑΚΛΩΜΕΝΗ ΕΝΕΡΓΕΙΑ % = </source>
        <translation>REFLECTED ENERGY % = </translation>
    </message>
    <message>
        <source>ΔΙΑΘΛΩΜΕΝΗ ΕΝΕΡΓΕΙΑ % = </source>
        <translation>REFRACTED ENERGY % = </translation>
    </message>
    <message>
        <source>Reflected % = </source>
        <translation>Reflected % = </translation>
    </message>
    <message>
        <source>Refracted % = </source>
        <translation>Refracted % = </translation>
    </message>
    <message>
        <source>n2 TOY KATΩ  ΠΡΟΣ n1 ΤΟΥ ΠΑΝΩ: n2/n1 = </source>
        <translation>n2 OF THE LOWER  TO n1 OF THE UPPER: n2/n1 = </translation>
    </message>
    <message>
        <source>Λεζάντα της μπάρας της γωνίας πρόσπτωσης</source>
        <translation>Caption of the angle of incidence bar</translation>
    </message>
    <message>
        <source>ΓΩΝΙΑ ΠΡΟΣΠΤΩΣΗΣ</source>
        <translation>ANGLE OF INCIDENCE</translation>
    </message>
</context>
<context>
    <name>web</name>
    <message>
        <source>ΞΑΝΑ ΑΠΟ ΤΗΝ ΑΡΧΗ</source>
        <translation>START AGAIN</translation>
    </message>
    <message>
        <source>ΚΛΕΙΣΙΜΟ</source>
        <translation>CLOSE</translation>
    </message>
    <message>
        <source>Η ρύθμιση της διεύθυνσης δεν έγινε δεκτή· το μάθημα ξεκινά με τις αρχικές ρυθμίσεις:</source>
        <translation>The set-up in the address was refused; the lesson starts with its defaults:</translation>
    </message>
</context>
</TS>
