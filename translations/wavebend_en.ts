<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
        <source>Reflected % = </source>
        <translation>Reflected % = </translation>
    </message>
    <message>
        <source>Refracted % = </source>
        <translation>Refracted % = </translation>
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
        <source>n2 TOY KATΩ  ΠΡΟΣ n1 ΤΟΥ ΠΑΝΩ: n2/n1 = </source>
        <translation>n2 OF THE LOWER  TO n1 OF THE UPPER: n2/n1 = </translation>
    </message>
</context>
<context>
    <name>web</name>
    <message>
        <source>Ελληνικά</source>
        <translation>English</translation>
    </message>
    <message>
        <source>ΤΕΛΟΣ</source>
        <translation>END</translation>
    </message>
    <message>
        <source>ΞΑΝΑ ΑΠΟ ΤΗΝ ΑΡΧΗ</source>
        <translation>START AGAIN</translation>
    </message>
    <message>
        <source>Εικόνα των κυμάτων</source>
        <translation>Picture of the waves</translation>
    </message>
    <message>
        <source>Δείξε κάθετη και γωνίες</source>
        <translation>Show the normal and the angles</translation>
    </message>
    <message>
        <source>ΔΕΙΞΕ ΚΑΘΕΤΗ ΚΑΙ ΓΩΝΙΕΣ</source>
        <translation>SHOW NORMAL AND ANGLES</translation>
    </message>
    <message>
        <source>Ταχύτητα της κίνησης</source>
        <translation>Speed of the animation</translation>
    </message>
    <message>
        <source>ΤΑΧΥΤΗΤΑ</source>
        <translation>SPEED</translation>
    </message>
    <message>
        <source>Υλικά, πάνω → κάτω</source>
        <translation>Media, upper → lower</translation>
    </message>
    <message>
        <source>ΥΛΙΚΑ</source>
        <translation>MEDIA</translation>
    </message>
    <message>
        <source>Αντιστροφή μέσων</source>
        <translation>Swap the media</translation>
    </message>
    <message>
        <source>ΑΝΤΙΣΤΡΟΦΗ ΜΕΣΩΝ</source>
        <translation>SWAP MEDIA</translation>
    </message>
    <message>
        <source>Δείξε πίνακα και γράφημα Fresnel</source>
        <translation>Show the Fresnel table and graph</translation>
    </message>
    <message>
        <source>ΔΕΙΞΕ ΠΙΝΑΚΑ ΚΑΙ ΓΡΑΦΗΜΑ FRESNEL</source>
        <translation>SHOW FRESNEL TABLE AND GRAPH</translation>
    </message>
    <message>
        <source>Δείξε την αρχή του Huygens</source>
        <translation>Show Huygens&apos; principle</translation>
    </message>
    <message>
        <source>ΔΕΙΞΕ ΤΗΝ ΑΡΧΗ ΤΟΥ HUYGENS</source>
        <translation>SHOW HUYGENS&apos; PRINCIPLE</translation>
    </message>
    <message>
        <source>Ταχύτητες και μήκη κύματος</source>
        <translation>Speeds and wavelengths</translation>
    </message>
    <message>
        <source>ΕΝΑ ΒΗΜΑ</source>
        <translation>ONE STEP</translation>
    </message>
    <message>
        <source>ΟΛΗ Η ΟΘΟΝΗ</source>
        <translation>FULL SCREEN</translation>
    </message>
    <message>
        <source>ΑΠΟΘΗΚΕΥΣΗ ΕΙΚΟΝΑΣ</source>
        <translation>SAVE PICTURE</translation>
    </message>
    <message>
        <source>ΕΚΤΥΠΩΣΗ</source>
        <translation>PRINT</translation>
    </message>
    <message>
        <source>ΒΟΗΘΕΙΑ</source>
        <translation>HELP</translation>
    </message>
    <message>
        <source>Καμία εφαπτομένη από το B′: το κυματίδιο του A φτάνει πέρα από το B′. Δεν υπάρχει διαθλώμενο κύμα, μόνο ανακλώμενο.</source>
        <translation>No tangent from B′: the wavelet of A reaches beyond B′. There is no refracted wave, only a reflected one.</translation>
    </message>
    <message>
        <source>Πίνακας Fresnel</source>
        <translation>Fresnel table</translation>
    </message>
    <message>
        <source>ΓΡΑΦΗΜΑ</source>
        <translation>GRAPH</translation>
    </message>
    <message>
        <source>ΓΡΑΦΗΜΑ:</source>
        <translation>GRAPH:</translation>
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
    <message>
        <source>απόλωτο</source>
        <translation>unpolarised</translation>
    </message>
    <message>
        <source>Γράφημα Fresnel</source>
        <translation>Fresnel graph</translation>
    </message>
    <message>
        <source>γωνία πρόσπτωσης θ₁ (°)</source>
        <translation>angle of incidence θ₁ (°)</translation>
    </message>
    <message>
        <source>ΓΩΝΙΑ ΠΡΟΣΠΤΩΣΗΣ</source>
        <translation>ANGLE OF INCIDENCE</translation>
    </message>
    <message>
        <source>ΑΝΑΚΛΩΜΕΝΟ</source>
        <translation>REFLECTED</translation>
    </message>
    <message>
        <source>ΔΙΑΘΛΩΜΕΝΟ</source>
        <translation>REFRACTED</translation>
    </message>
    <message>
        <source>ΚΡΙΣΙΜΗ ΓΩΝΙΑ</source>
        <translation>CRITICAL ANGLE</translation>
    </message>
    <message>
        <source>Βοήθεια</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>ΚΛΕΙΣΙΜΟ</source>
        <translation>CLOSE</translation>
    </message>
    <message>
        <source>Οδηγός χρήσης</source>
        <translation>User guide</translation>
    </message>
    <message>
        <source>ολική ανάκλαση</source>
        <translation>total reflection</translation>
    </message>
    <message>
        <source>Δείκτες διάθλασης:</source>
        <translation>Refractive indices:</translation>
    </message>
</context>
</TS>
